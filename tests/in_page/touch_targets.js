// Each button and toggle a finger presses: its text, and its width and height
// in whole pixels.
return [...document.querySelectorAll("button, summary")].map((target) => {
  const box = target.getBoundingClientRect();
  return [target.textContent, Math.round(box.width), Math.round(box.height)];
});
