/* In-page dialogs: popup screens, glossary terms, help, and the outline and search pages. Focus
   moves into a dialog, stays there, and returns to where it came from; Escape closes it. */
(function (K) {
  'use strict';
  var P = window.ksvPrefs || {};
  var open = null;   // { box, body, back, frame, kind }

  function player() {
    return document.getElementById('player') || document.body;
  }

  function focusable(root) {
    var list = root.querySelectorAll('a[href], button, input, select, textarea, iframe, [tabindex]:not([tabindex="-1"])');
    var out = [];
    for (var i = 0; i < list.length; i++) {
      if (!list[i].disabled && list[i].offsetParent !== null) {
        out.push(list[i]);
      }
    }
    return out;
  }

  // Opens an empty dialog of the given inner size; `fill(body)` puts its contents in.
  K.dialog = function (kind, title, width, height, fill) {
    K.closeDialogs();
    var back = document.activeElement;
    var box = document.createElement('div');
    box.id = 'ksvDialog';
    box.className = 'ksvDialog ksv' + kind;
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-modal', 'true');
    box.setAttribute('aria-labelledby', 'ksvDialogTitle');
    var page = player();
    var maxW = (page.clientWidth || 1008) - 20;
    var maxH = (page.clientHeight || 680) - 60;
    var w = Math.max(120, Math.min(width || 400, maxW));
    var h = Math.max(60, Math.min(height || 300, maxH));
    var head = document.createElement('div');
    head.className = 'ksvDialogHead';
    var t = document.createElement('h2');
    t.id = 'ksvDialogTitle';
    t.textContent = title || '';
    var close = document.createElement('button');
    close.type = 'button';
    close.className = 'ksvDialogClose';
    close.setAttribute('aria-label', K.text('closebtntitle', 'Close'));
    close.title = K.text('closebtntitle', 'Close');
    close.textContent = '\u00d7';
    close.onclick = function () { K.closeDialogs(); };
    head.appendChild(t);
    head.appendChild(close);
    var body = document.createElement('div');
    body.className = 'ksvDialogBody';
    body.style.width = w + 'px';
    body.style.height = h + 'px';
    box.appendChild(head);
    box.appendChild(body);
    var shade = document.createElement('div');
    shade.id = 'ksvShade';
    shade.onclick = function () { K.closeDialogs(); };
    page.appendChild(shade);
    page.appendChild(box);
    box.style.left = Math.max(0, Math.round(((page.clientWidth || 1008) - box.offsetWidth) / 2)) + 'px';
    box.style.top = Math.max(0, Math.round(((page.clientHeight || 680) - box.offsetHeight) / 2)) + 'px';
    open = { box: box, body: body, back: back, kind: kind, shade: shade };
    if (fill) {
      fill(body, open);
    }
    var first = focusable(body)[0];
    (first && kind !== 'outline' && kind !== 'search' ? first : close).focus();
    return open;
  };

  K.closeDialogs = function (quiet) {
    if (!open) {
      return;
    }
    var was = open;
    open = null;
    K.scope = null;
    K.stopMedia && K.stopMedia(was.body);
    K.clearTableRules && K.clearTableRules(true);
    was.box.parentNode.removeChild(was.box);
    was.shade.parentNode.removeChild(was.shade);
    if (!quiet && was.back && was.back.focus && document.body.contains(was.back)) {
      was.back.focus();
    }
  };
  K.dialogOpen = function () {
    return open;
  };

  document.addEventListener('keydown', function (e) {
    if (!open) {
      return;
    }
    if (e.key === 'Escape' || e.key === 'Esc') {
      e.preventDefault();
      K.closeDialogs();
    } else if (e.key === 'Tab') {
      var list = focusable(open.box);
      if (!list.length) {
        return;
      }
      var first = list[0];
      var last = list[list.length - 1];
      if (e.shiftKey && document.activeElement === first) {
        e.preventDefault();
        last.focus();
      } else if (!e.shiftKey && (document.activeElement === last || !open.box.contains(document.activeElement))) {
        e.preventDefault();
        first.focus();
      }
    }
  });

  // A popup screen, its content area `width` by `height` pixels.
  K.popup = function (id, width, height) {
    K.loadPage(String(id), function (o) {
      K.dialog('popup', o.pagename || '', Number(width) || 400, Number(height) || 300, function (body) {
        body.innerHTML = o.contents || '';
        body.setAttribute('data-page', o.currentpage);
        if (P.popup && P.popup.hasbg === false && P.popup.bgcolor) {
          body.style.backgroundColor = P.popup.bgcolor;
        }
        K.scope = body;
        K.runScripts(o);
      });
    });
    return false;
  };

  K.help = function () {
    if (P.helpScreen) {
      K.popup(P.helpScreen, 600, 400);
    }
  };

  // Glossary entries are "Name:::text".
  K.glossaryEntries = function () {
    var list = window.ksvGlossary || [];
    var out = [];
    for (var i = 0; i < list.length; i++) {
      var at = String(list[i]).indexOf(':::');
      if (at > 0) {
        out.push({ name: list[i].slice(0, at), text: list[i].slice(at + 3).replace(/\s+$/, '') });
      }
    }
    return out;
  };

  function glossaryText(body, entry) {
    var p = document.createElement('p');
    p.className = 'ksvGlossaryText';
    p.textContent = entry.text;
    if (window.fontfamily) {
      p.style.fontFamily = window.fontfamily;
    }
    if (window.fontsize && window.fontsize !== '0pt') {
      p.style.fontSize = window.fontsize;
    }
    body.appendChild(p);
  }

  // One term, or with no name the list of all terms.
  K.glossary = function (name) {
    var entries = K.glossaryEntries();
    if (name !== undefined && name !== null && name !== '') {
      var want = String(name).toLowerCase();
      for (var i = 0; i < entries.length; i++) {
        if (entries[i].name.toLowerCase() === want) {
          var entry = entries[i];
          K.dialog('glossary', entry.name, 400, 200, function (body) { glossaryText(body, entry); });
          return false;
        }
      }
      return false;
    }
    K.dialog('glossary', P.glossaryLabel || K.text('glossarytitle', 'Glossary'), 560, 360, function (body) {
      var list = document.createElement('ul');
      list.className = 'ksvGlossaryList';
      var shown = document.createElement('div');
      shown.className = 'ksvGlossaryShown';
      shown.setAttribute('aria-live', 'polite');
      entries.forEach(function (e) {
        var li = document.createElement('li');
        var b = document.createElement('button');
        b.type = 'button';
        b.textContent = e.name;
        b.onclick = function () {
          shown.innerHTML = '';
          var h = document.createElement('h3');
          h.textContent = e.name;
          shown.appendChild(h);
          glossaryText(shown, e);
        };
        li.appendChild(b);
        list.appendChild(li);
      });
      body.appendChild(list);
      body.appendChild(shown);
    });
    return false;
  };

  // The outline and search pages run in the dialog's frame; from file:// the two pages cannot
  // script each other, so the page posts its requests: { ksv: 'fPage', id } or { ksv: 'fMenu' }.
  function framePage(kind, src, title, width, height) {
    K.dialog(kind, title, width, height, function (body, d) {
      var f = document.createElement('iframe');
      f.src = src;
      f.title = title;
      f.className = 'ksvFrame';
      body.appendChild(f);
      d.frame = f;
    });
  }
  K.outline = function () {
    var o = P.outline || {};
    framePage('outline', 'outline.htm', o.label || K.text('outlinetitle', 'Course outline'), o.width || 300, o.height || 500);
  };
  K.search = function () {
    var s = P.search || {};
    framePage('search', 'search.htm', s.label || K.text('searchtitle', 'Search the course'), 480, 420);
  };

  window.addEventListener('message', function (e) {
    if (!open || !open.frame || e.source !== open.frame.contentWindow || !e.data || typeof e.data !== 'object') {
      return;
    }
    var kind = open.kind;
    var closeOnSelect = kind === 'outline' ? (P.outline && P.outline.closeOnSelect) : (P.search && P.search.closeOnSelect);
    if (e.data.ksv === 'fPage' && e.data.id) {
      K.gotoNewPage(String(e.data.id));
      if (closeOnSelect) {
        K.closeDialogs();
      }
    } else if (e.data.ksv === 'fMenu') {
      K.gotoMenu();
      if (closeOnSelect) {
        K.closeDialogs();
      }
    } else if (e.data.ksv === 'close') {
      K.closeDialogs();
    }
  });
})(window.ksv);
