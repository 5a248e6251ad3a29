// Run asynchronously, after axe-core's own script: every violation at WCAG 2.2
// levels A and AA, with the elements it was found on.
const done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: "tag",
                             values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa"]}})
  .then((found) => done(found.violations.map((violation) =>
    violation.id + ": " + violation.nodes.map((node) => node.target.join(" ")).join(", "))));
