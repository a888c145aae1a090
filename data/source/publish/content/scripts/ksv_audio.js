/* Sound and media: the screens' audio buttons, background audio started by the learner's first
   action, stopping media when a screen or popup closes, and labels for plugin items. */
(function (K) {
  'use strict';

  K.sound = function (n) {
    return K.byId('sound' + n);
  };
  K.playSound = function (n) {
    var a = K.sound(n);
    if (a && a.play) {
      var p = a.play();
      if (p && p.catch) {
        p.catch(function () {});
      }
    }
    return false;
  };
  K.stopSound = function (n) {
    var a = K.sound(n);
    if (a && a.pause) {
      a.pause();
      try {
        a.currentTime = 0;
      } catch {
        // not seekable yet
      }
    }
    return false;
  };

  K.stopMedia = function (root) {
    if (!root) {
      return;
    }
    var list = root.querySelectorAll('audio, video');
    for (var i = 0; i < list.length; i++) {
      try {
        list[i].pause();
      } catch {
        // already gone
      }
    }
  };

  // Browsers start sound only after a user action: the background audio waits for the first one.
  function background() {
    var list = document.querySelectorAll('audio');
    for (var i = 0; i < list.length; i++) {
      if (!document.getElementById('main').contains(list[i]) && list[i].autoplay) {
        return list[i];
      }
    }
    return null;
  }
  K.backgroundAudio = background;
  function firstAction() {
    document.removeEventListener('pointerdown', firstAction, true);
    document.removeEventListener('keydown', firstAction, true);
    var a = background();
    if (a && a.paused) {
      var p = a.play();
      if (p && p.catch) {
        p.catch(function () {});
      }
    }
  }
  document.addEventListener('pointerdown', firstAction, true);
  document.addEventListener('keydown', firstAction, true);

  // Items of plugins no browser runs any more show a label in their place.
  K.labelPlugins = function (root) {
    var list = (root || document).querySelectorAll('.ksvPlugin');
    for (var i = 0; i < list.length; i++) {
      var el = list[i];
      if (el.getAttribute('data-ksv-labelled')) {
        continue;
      }
      el.setAttribute('data-ksv-labelled', '1');
      var p = document.createElement('p');
      p.className = 'ksvPluginLabel';
      p.textContent = K.text(el.getAttribute('data-ksv-text') || 'noplugin',
        'This item needs a browser plugin that is no longer available.');
      el.appendChild(p);
    }
  };
  function flag(v) {
    return v === 'true' || v === '1';
  }
  // A screen's sounds whose templates give start and repeat as data attributes; the print button,
  // whose caption may be off, keeps a name.
  K.screenSounds = function (root) {
    var list = root.querySelectorAll('audio[data-autostart], audio[data-loop]');
    for (var i = 0; i < list.length; i++) {
      list[i].loop = flag(list[i].getAttribute('data-loop'));
      if (flag(list[i].getAttribute('data-autostart'))) {
        K.playSound(list[i].id.slice(5));
      }
    }
    var prints = root.querySelectorAll('.kv-print-button a:not([title])');
    for (var j = 0; j < prints.length; j++) {
      prints[j].title = K.text('printbutton', 'Print');
      if (!prints[j].textContent) {
        prints[j].setAttribute('aria-label', prints[j].title);
      }
    }
  };
  K.on('page', function () {
    var main = document.getElementById('main');
    K.screenSounds(main);
    K.labelPlugins(main);
    var frames = main.querySelectorAll('iframe:not([title])');
    for (var i = 0; i < frames.length; i++) {
      frames[i].title = K.text('activitytitle', 'Activity');
    }
  });
})(window.ksv);
