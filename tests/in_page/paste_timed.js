// Pastes the text arguments[0] into the field of id arguments[1] and asks for
// results; gives how many milliseconds the page took over it.
const field = document.getElementById(arguments[1]);
const started = performance.now();
field.value = arguments[0];
field.dispatchEvent(new InputEvent("input", {inputType: "insertFromPaste"}));
document.getElementById("questions").requestSubmit();
return performance.now() - started;
