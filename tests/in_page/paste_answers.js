// Puts the answers given (arguments[0], one a field, for the fields whose ids
// are arguments[1]) into those fields, as a paste does, and asks for results.
arguments[1].forEach((id, i) => {
  const field = document.getElementById(id);
  field.value = arguments[0][i];
  field.dispatchEvent(new InputEvent("input", {inputType: "insertFromPaste"}));
});
document.getElementById("questions").requestSubmit();
