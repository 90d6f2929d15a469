'use strict';
// The browser test's hook, loaded by the test page only: before the game
// starts, the key script of the address's query (?test=…&frames=…&capture=…)
// is handed to the game, and what an earlier visit kept (&store=…) stored; the captured frames, what was said to screen
// readers, the message and the proof's
// verdict shown, the times the proof took to hold and to have its tightest
// jump measured, and the time to the start are posted to the test's server
// at /test-result.
(function () {
  const query = new URLSearchParams(location.search);
  const results = [];
  const start = Brindlemark.start;
  let interactiveMs = 0;
  // Everything the live region was given, in order.
  const said = [];
  const speakFirst = speak;
  speak = function (text) {
    said.push(text);
    speakFirst(text);
  };

  Brindlemark.capture = function (frame) {
    const pixels = context.getImageData(0, 0, 320, 200).data;
    let text = '';
    for (let i = 0; i < pixels.length; i += 0x8000) text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
    results.push('frame ' + frame + ' ' + btoa(text));
  };
  // Posted once the page has said what it says at the start, the proof's
  // verdict whole.
  Brindlemark.testDone = function () {
    Brindlemark.verdictReady.then(() => {
      const text = results.concat(['message ' + message.textContent, 'verdict ' + verdictText.textContent, 'best ' + bestText.textContent,
        'said ' + JSON.stringify(said),
        'verify-ms ' + Brindlemark.verifyMs.toFixed(1),
        'jump-ms ' + Brindlemark.jumpMs.toFixed(1), 'interactive-ms ' + interactiveMs.toFixed(1), 'done']);
      fetch('/test-result', { method: 'POST', body: text.join('\n') });
    });
  };
  Brindlemark.start = function () {
    // Kept as if by an earlier visit: ?store=KEY=VALUE.
    for (const entry of query.getAll('store')) {
      const mark = entry.indexOf('=');
      localStorage.setItem(entry.slice(0, mark), entry.slice(mark + 1));
    }
    const refused = Module.ccall('web_start_test', 'string', ['string', 'number', 'number', 'number', 'string'],
      [query.get('test') || '', Number(query.get('frames') || 0), Number(query.get('clock') || 1000),
       Number(query.get('step') || 0.04), query.get('capture') || '']);
    if (refused) {
      results.push('refused ' + refused);
      Brindlemark.testDone();
      return;
    }
    interactiveMs = performance.now();
    start();
  };
})();
