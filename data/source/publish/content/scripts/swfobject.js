/* Stand-in for the old plugin loader: browsers run no Flash, so nothing is embedded and the
   item's place shows a label instead. */
(function () {
  'use strict';
  function label(id) {
    var el = document.getElementById(id);
    if (el && window.ksv && ksv.labelPlugins) {
      el.classList.add('ksvPlugin');
      ksv.labelPlugins(el.parentNode || el);
    }
  }
  window.swfobject = window.swfobject || {
    hasFlashPlayerVersion: function () { return false; },
    getFlashPlayerVersion: function () { return { major: 0, minor: 0, release: 0 }; },
    embedSWF: function (url, id) { label(id); },
    registerObject: function () {},
    createSWF: function () { return null; },
    removeSWF: function () {},
    getObjectById: function () { return null; },
    addDomLoadEvent: function (fn) { document.addEventListener('DOMContentLoaded', fn); },
    addLoadEvent: function (fn) { window.addEventListener('load', fn); },
    getQueryParamValue: function () { return ''; },
    switchOffAutoHideShow: function () {},
    ua: { w3: true, pv: [0, 0, 0] }
  };
})();
