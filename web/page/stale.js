// Results gone stale: each part of the calculation with its numbers says so
// where a screen reader lands on it, which the strike-through does not.
// A note folded under its sentence says so in its sentence. The marks are
// made the first time results go stale, not as the page starts: most
// visits never need them.
let staleMarked = false;
const markStaleParts = () => {
  if (staleMarked) return;
  staleMarked = true;
  calculation.querySelectorAll("h2, #built, dd, p.note:has([data-value]), .note:has([data-value]) > summary, figure")
    .forEach((part) => {
      const mark = document.createElement("span");
      mark.className = "spoken stale-mark";
      mark.textContent = "nieaktualne: ";
      part.prepend(mark);
    });
};
