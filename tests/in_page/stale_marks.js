// For each part of the calculation a screen reader lands on (the headings,
// each result, each row of what to wind and each note shown, the drawing),
// whether it shows a mark that says it is stale.
return [...document.querySelectorAll("#calculation h2, #calculation dd:not([hidden] *),"
  + " #to-wind p:has([data-value]):not([hidden]), figure")].map((part) => {
  const mark = part.querySelector(".stale-mark");
  return mark !== null && getComputedStyle(mark).display !== "none";
});
