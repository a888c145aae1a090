/* The outline and search pages' lists. Nodes are [id, parent, name, link, , , icon, open icon]
   (outline) or [name, link] (search); links are "javascript:fPage(pg[n]);" or
   "javascript:fMenu();", run through the page's fPage and fMenu, never evaluated. */
(function () {
  'use strict';

  function action(link) {
    var m = /^javascript:\s*fPage\(\s*pg\[(\d+)\]\s*\);?$/.exec(link || '');
    if (m) {
      var n = Number(m[1]);
      return function () { window.fPage(window.pg[n]); };
    }
    if (/^javascript:\s*fMenu\(\s*\);?$/.test(link || '')) {
      return function () { window.fMenu(); };
    }
    return null;
  }

  function label(name, link, icon) {
    var go = action(link);
    var el;
    if (go) {
      el = document.createElement('a');
      el.href = '#';
      el.onclick = function (e) {
        e.preventDefault();
        go();
      };
    } else {
      el = document.createElement('span');
    }
    el.className = 'ksvTreeLabel';
    if (icon) {
      var img = document.createElement('img');
      img.src = icon;
      img.alt = '';
      el.appendChild(img);
    }
    el.appendChild(document.createTextNode(name || ''));
    return el;
  }

  function toggle(li, button, open) {
    li.className = open ? 'ksvTreeOpen' : 'ksvTreeClosed';
    button.setAttribute('aria-expanded', open ? 'true' : 'false');
  }

  // The outline: a nested list with a button to fold each node that has children.
  function build(root, details) {
    var byId = { 0: root };
    var lists = {};
    function listOf(parentId) {
      if (!lists[parentId]) {
        var ul = document.createElement('ul');
        ul.className = 'ksvTreeList';
        var host = byId[parentId] || root;
        if (host !== root) {
          var b = document.createElement('button');
          b.type = 'button';
          b.className = 'ksvTreeFold';
          b.setAttribute('aria-label', (host.getAttribute('data-name') || '') + ' \u2013 ' + (window.ksvTreeFoldText || 'show or hide'));
          b.onclick = function () { toggle(host, b, host.className !== 'ksvTreeOpen'); };
          host.insertBefore(b, host.firstChild);
          toggle(host, b, true);
        }
        host.appendChild(ul);
        lists[parentId] = ul;
      }
      return lists[parentId];
    }
    for (var i = 0; i < (details || []).length; i++) {
      var d = details[i];
      if (!d || d.length < 3) {
        continue;
      }
      var li = document.createElement('li');
      li.setAttribute('data-name', d[2]);
      li.appendChild(label(d[2], d[3], d[6]));
      listOf(byId[d[1]] ? d[1] : 0).appendChild(li);
      byId[d[0]] = li;
    }
    return root;
  }

  // The search page's flat list, entry i standing for screen pg[i].
  function flat(details) {
    var out = [];
    for (var i = 0; i < (details || []).length; i++) {
      var d = details[i] || [];
      out.push({ index: i, name: d[0] || '', link: d[1] || '', icon: d[4] || '' });
    }
    return out;
  }

  window.ksvTree = { build: build, flat: flat, label: label, action: action };
})();
