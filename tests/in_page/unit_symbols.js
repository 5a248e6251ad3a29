// Each unit's symbol after a number in the fields, the results and what to
// wind, and each text of the drawing's lines, with whether it is hidden from
// a screen reader.
const texts = [];
for (const part of document.querySelectorAll(".entry, #results dd, #to-wind dd, figure p")) {
  const walker = document.createTreeWalker(part, NodeFilter.SHOW_TEXT);
  while (walker.nextNode()) {
    const text = walker.currentNode.data.trim();
    if (/^(W|cm²|V|mm|zw\.)$/.test(text) || part.matches("figure p"))
      texts.push([text, walker.currentNode.parentElement.closest('[aria-hidden="true"]') !== null]);
  }
}
return texts;
