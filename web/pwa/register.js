// Registers the offline worker (sw.js) once the page has loaded, and hands it the files this
// page fetched before the worker could see them: on the first visit the program and level 1
// arrive before any worker runs. Where service workers are missing or refused (some private
// windows, some embedding sites) the game simply plays online.
(function () {
  if (!('serviceWorker' in navigator)) return;
  function handOver(worker) {
    if (!worker) return;
    var urls = [location.href.split('#')[0]];
    performance.getEntriesByType('resource').forEach(function (e) {
      if (e.name.indexOf(location.origin + '/') === 0) urls.push(e.name);
    });
    worker.postMessage({ type: 'fark-keep', urls: urls });
  }
  // Once the worker controls the page it sees every fetch itself; hand over what came before.
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    handOver(navigator.serviceWorker.controller);
  });
  window.addEventListener('load', function () {
    navigator.serviceWorker
      .register('sw.js')
      .then(function () { return navigator.serviceWorker.ready; })
      .then(function (registration) { handOver(registration.active); })
      .catch(function (e) { console.warn('offline play is off: ' + e); });
  });
})();
