// The page starts: the calculator first, then everything that uses it; the
// form is enabled once all of it is ready.
try {
  startCalculator();
} catch (error) {
  failed(cannotStart, error);
}
if (calculator) {
  try {
    setUpFields();
    setUpLink();
    setUpActions();
    byId("answers").disabled = false;
    if (location.hash) readAddress();
    document.body.dataset.ready = "true";
    performance.mark("ready");
  } catch (error) {
    failed(brokenStart, error);
  }
}
