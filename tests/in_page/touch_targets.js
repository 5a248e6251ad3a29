// Each button and toggle a finger presses, where it is shown: its text, and
// its width and height in whole pixels.
return [...document.querySelectorAll("button, summary")]
  .filter((target) => target.getClientRects().length > 0)
  .map((target) => {
    const box = target.getBoundingClientRect();
    return [target.textContent, Math.round(box.width), Math.round(box.height)];
  });
