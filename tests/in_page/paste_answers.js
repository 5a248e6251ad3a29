// Puts the answers given (arguments[0], one a field) into the fields, as a
// paste does, and asks for results.
document.querySelectorAll("input").forEach((field, i) => {
  field.value = arguments[0][i];
  field.dispatchEvent(new InputEvent("input", {inputType: "insertFromPaste"}));
});
document.getElementById("questions").requestSubmit();
