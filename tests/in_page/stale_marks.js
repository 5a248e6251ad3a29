// For each part of the calculation a screen reader lands on (the headings,
// the converter as built, each result, each row of what to wind and each
// note shown with a number in it, by its sentence, the drawing), whether it
// shows a mark that says it is stale.
return [...document.querySelectorAll("#calculation h2, #built:not([hidden]), #calculation dd:not([hidden] *),"
  + " #to-wind p.note:has([data-value]):not([hidden]),"
  + " #to-wind .note:has([data-value]):not([hidden]) > summary, figure")].map((part) => {
  const mark = part.querySelector(".stale-mark");
  return mark !== null && getComputedStyle(mark).display !== "none";
});
