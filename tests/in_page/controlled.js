// Run asynchronously: waits for the service worker to control the page, then
// gives the names of the caches.
const done = arguments[arguments.length - 1];
const check = () => navigator.serviceWorker.controller
  ? caches.keys().then(done) : setTimeout(check, 50);
check();
