// Run asynchronously: what live regions have said since listen.js, once the
// page has had a moment to say more.
return new Promise((done) => setTimeout(() => done(window.announced), 50)).then(arguments[0])
