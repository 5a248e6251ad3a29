// Results gone stale: each part of the calculation with its numbers says so
// where a screen reader lands on it, which the strike-through does not.
const markStaleParts = () => {
  calculation.querySelectorAll("h2, dd, #to-wind p:has([data-value]), figure").forEach((part) => {
    const mark = document.createElement("span");
    mark.className = "spoken stale-mark";
    mark.textContent = "nieaktualne: ";
    part.prepend(mark);
  });
};
