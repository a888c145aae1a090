/* Drawing on the screens: ellipses and lines as SVG, speech-bubble tails, and the style rules of
   tables. */
(function (K) {
  'use strict';
  var SVG = 'http://www.w3.org/2000/svg';

  function area() {
    return K.scope || document.getElementById('main');
  }

  function svgLayer(root) {
    var svg = document.createElementNS(SVG, 'svg');
    svg.setAttribute('class', 'ksvShapes');
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('focusable', 'false');
    svg.setAttribute('width', String(Math.max(root.scrollWidth, 1008)));
    svg.setAttribute('height', String(Math.max(root.scrollHeight, 680)));
    root.insertBefore(svg, root.firstChild);
    return svg;
  }

  function colour(c) {
    return /^#[0-9A-Fa-f]{6}$/.test(c) ? c : '#000000';
  }

  // Entries: ['filled ellipse'|'ellipse', colour, line width, left, top, width, height] and
  // ['line', colour, width, x1, y1, x2, y2].
  K.drawShapes = function (list) {
    var root = area();
    if (!root || !list || !list.length) {
      return null;
    }
    var svg = svgLayer(root);
    for (var i = 0; i < list.length; i++) {
      var s = list[i];
      if (!s || !s.length) {
        continue;
      }
      var el;
      var width = Math.max(0, Number(s[2]) || 0);
      if (s[0] === 'line') {
        el = document.createElementNS(SVG, 'line');
        el.setAttribute('x1', s[3]);
        el.setAttribute('y1', s[4]);
        el.setAttribute('x2', s[5]);
        el.setAttribute('y2', s[6]);
        el.setAttribute('stroke', colour(s[1]));
        el.setAttribute('stroke-width', String(width || 1));
      } else if (s[0] === 'ellipse' || s[0] === 'filled ellipse') {
        el = document.createElementNS(SVG, 'ellipse');
        var w = Number(s[5]) || 0;
        var h = Number(s[6]) || 0;
        el.setAttribute('cx', String((Number(s[3]) || 0) + w / 2));
        el.setAttribute('cy', String((Number(s[4]) || 0) + h / 2));
        el.setAttribute('rx', String(Math.max(0, w / 2 - width / 2)));
        el.setAttribute('ry', String(Math.max(0, h / 2 - width / 2)));
        if (s[0] === 'filled ellipse') {
          el.setAttribute('fill', colour(s[1]));
          el.setAttribute('stroke', 'none');
        } else {
          el.setAttribute('fill', 'none');
          el.setAttribute('stroke', colour(s[1]));
          el.setAttribute('stroke-width', String(width || 1));
        }
      } else {
        continue;
      }
      svg.appendChild(el);
    }
    return svg;
  };

  // Speech bubbles: { elem: 'textboxNN', dir: 'a'..'h', sizes: [[x, y, w, h], [x, y, w, h]] }.
  // The first quadruple is the bubble's body, the second the tail's base point and tip, both
  // relative to the text box; dir names the side the tail leaves from.
  var SIDES = { a: 'bottom', b: 'bottom', c: 'left', d: 'left', e: 'top', f: 'top', g: 'right', h: 'right' };
  K.addSpeechBubble = function (list) {
    var root = area();
    for (var i = 0; list && i < list.length; i++) {
      var b = list[i];
      var box = b && K.byId(b.elem);
      if (!box) {
        continue;
      }
      box.classList.add('ksvBubble');
      var side = SIDES[b.dir] || 'bottom';
      box.setAttribute('data-tail', side);
      var t = (b.sizes && b.sizes[1]) || [];
      var bx = box.offsetLeft;
      var by = box.offsetTop;
      var w = box.offsetWidth;
      var h = box.offsetHeight;
      var tip = {
        bottom: [bx + w * 0.3, by + h + 30], top: [bx + w * 0.3, by - 30],
        left: [bx - 30, by + h * 0.6], right: [bx + w + 30, by + h * 0.6]
      }[side];
      if (isFinite(t[2]) && isFinite(t[3]) && (t[2] || t[3])) {
        tip = [bx + Number(t[2]), by + Number(t[3])];
      }
      var base = {
        bottom: [bx + w * 0.2, by + h - 1, bx + w * 0.45, by + h - 1],
        top: [bx + w * 0.2, by + 1, bx + w * 0.45, by + 1],
        left: [bx + 1, by + h * 0.4, bx + 1, by + h * 0.7],
        right: [bx + w - 1, by + h * 0.4, bx + w - 1, by + h * 0.7]
      }[side];
      var svg = svgLayer(root);
      svg.setAttribute('class', 'ksvShapes ksvBubbleTail');
      var tail = document.createElementNS(SVG, 'polygon');
      tail.setAttribute('points', [base[0], base[1], tip[0], tip[1], base[2], base[3]].join(' '));
      svg.appendChild(tail);
      svg.style.zIndex = String((parseInt(getComputedStyle(box).zIndex, 10) || 1));
    }
  };

  // Style rules of the screen's tables; a rule of a popup applies inside the popup only.
  var sheet = null;
  function tableSheet() {
    if (!sheet) {
      var style = document.createElement('style');
      style.id = 'ksvTableRules';
      document.getElementsByTagName('head')[0].appendChild(style);
      sheet = style.sheet;
    }
    return sheet;
  }
  K.addTableRule = function (selector, rule) {
    var s = tableSheet();
    var scope = K.scope ? '#ksvDialog ' : '#main ';
    var full = String(selector).split(',').map(function (part) { return scope + part.trim(); }).join(', ');
    try {
      s.insertRule(full + ' { ' + rule + ' }', s.cssRules.length);
    } catch {
      if (window.console) {
        console.error('Table rule not understood: ' + selector);
      }
    }
  };
  K.clearTableRules = function (popupOnly) {
    if (!sheet) {
      return;
    }
    for (var i = sheet.cssRules.length - 1; i >= 0; i--) {
      var text = sheet.cssRules[i].selectorText || '';
      if (!popupOnly || text.indexOf('#ksvDialog') === 0) {
        sheet.deleteRule(i);
      }
    }
  };
})(window.ksv);
