// The text of an element as a person sees it: what is hidden, and what only
// a screen reader hears, left out. As set (typeset), its spaces that break
// as one space and those that do not kept; as seen (seen), every run of
// spaces a space. (Where spaces do not break is checked on its own.)
// Defines the two functions for the script that follows it.
const typeset = (element) => {
  let text = "";
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  while (walker.nextNode()) {
    if (!walker.currentNode.parentElement.closest("[hidden], .spoken")) text += walker.currentNode.data;
  }
  return text.replace(/[ \t\n\r\f]+/g, " ").trim();
};
const seen = (element) => typeset(element).replace(/\s+/g, " ");
