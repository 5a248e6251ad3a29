// From now on, notes every change of what a live region says, as a screen
// reader hears it, in window.announced (announced.js reads them); an output
// element is one, of role status.
window.announced = [];
document.querySelectorAll('[role="status"], [role="alert"], [aria-live], output').forEach((region) =>
  new MutationObserver(() => {
    if (region.textContent) window.announced.push(region.textContent);
  }).observe(region, {childList: true, characterData: true, subtree: true}));
