/* The focus highlight of accessible courses: every focused control gets an outline in the
   course's highlight colour and thickness (only for keyboard focus when the course asks so). */
(function (K) {
  'use strict';
  var A = (window.ksvPrefs && ksvPrefs.accessible) || {};

  K.highlightRule = function () {
    if (!A.active) {
      return '';
    }
    var colour = /^#[0-9A-Fa-f]{6}$/.test(A.colour || '') ? A.colour : '#FFFF00';
    var width = Math.max(1, Math.min(12, parseInt(A.thickness, 10) || 3));
    var pseudo = A.keyboard ? ':focus-visible' : ':focus';
    return '*' + pseudo + ' { outline: ' + width + 'px solid ' + colour + ' !important; outline-offset: 1px; }';
  };

  var rule = K.highlightRule();
  if (rule) {
    var style = document.createElement('style');
    style.id = 'ksvHighlight';
    style.appendChild(document.createTextNode(rule));
    document.getElementsByTagName('head')[0].appendChild(style);
  }
  K.on('ready', function () {
    var title = A.title;
    if (A.active && title) {
      document.getElementById('player') && document.getElementById('player').setAttribute('aria-label', title);
    }
  });
})(window.ksv);
