/* Slideshows: o.slideshows lists each show's container, its slides [picture, information,
   title, thumbnail width] and its options. */
(function (K) {
  'use strict';

  function button(cls, key, fallback, act) {
    var b = document.createElement('button');
    b.type = 'button';
    b.className = 'ksvSlideBtn ' + cls;
    b.setAttribute('aria-label', K.text(key, fallback));
    b.title = K.text(key, fallback);
    b.onclick = act;
    return b;
  }

  function build(show) {
    var con = K.byId(show.con);
    var slides = show.config || [];
    if (!con || !slides.length) {
      return null;
    }
    con.innerHTML = '';
    con.classList.add('ksvSlideshow');
    con.setAttribute('role', 'region');
    con.setAttribute('aria-roledescription', 'slideshow');
    con.setAttribute('aria-label', show.heading || K.text('slideshowtitle', 'Slideshow'));
    var state = { at: 0, timer: null, playing: false };
    var top = document.createElement('div');
    top.className = 'ksvSlideTop';
    var heading = document.createElement('p');
    heading.className = 'ksvSlideHeading';
    heading.textContent = show.heading || '';
    top.appendChild(heading);
    var stage = document.createElement('div');
    stage.className = 'ksvSlideStage';
    var img = document.createElement('img');
    img.className = 'ksvSlidePicture';
    stage.appendChild(img);
    var info = document.createElement('p');
    info.className = 'ksvSlideInfo';
    info.setAttribute('aria-live', 'polite');
    var controls = document.createElement('div');
    controls.className = 'ksvSlideControls';
    var count = document.createElement('span');
    count.className = 'ksvSlideCount';
    var play = button('ksvSlidePlay', 'slideplay', 'Play the slideshow', function () { toggle(); });
    controls.appendChild(button('ksvSlidePrev', 'slideprev', 'Previous slide', function () { go(state.at - 1); }));
    controls.appendChild(play);
    controls.appendChild(button('ksvSlideNext', 'slidenext', 'Next slide', function () { go(state.at + 1); }));
    controls.appendChild(count);
    var thumbs = document.createElement('div');
    thumbs.className = 'ksvSlideThumbs';
    slides.forEach(function (s, i) {
      var t = document.createElement('button');
      t.type = 'button';
      t.className = 'ksvSlideThumb';
      t.setAttribute('aria-label', (s[2] || K.text('slidetitle', 'Slide')) + ' ' + (i + 1));
      var ti = document.createElement('img');
      ti.src = 'images/slideshow/' + s[0];
      ti.alt = '';
      ti.style.width = (Number(s[3]) || 60) + 'px';
      t.appendChild(ti);
      t.onclick = function () { go(i); };
      thumbs.appendChild(t);
    });
    if (show.showTopBar !== false) {
      con.appendChild(top);
    }
    con.appendChild(stage);
    if (show.showInfo !== false) {
      con.appendChild(info);
    }
    con.appendChild(controls);
    if (show.showThumbnails) {
      con.appendChild(thumbs);
    }
    function go(i) {
      state.at = (i + slides.length) % slides.length;
      var s = slides[state.at];
      img.src = 'images/slideshow/' + s[0];
      img.alt = s[2] || s[1] || '';
      info.textContent = s[1] || '';
      heading.textContent = show.heading || s[2] || '';
      count.textContent = (state.at + 1) + ' / ' + slides.length;
      con.setAttribute('data-slide', String(state.at));
      var list = thumbs.children;
      for (var k = 0; k < list.length; k++) {
        list[k].setAttribute('aria-current', k === state.at ? 'true' : 'false');
      }
    }
    function toggle(on) {
      state.playing = on === undefined ? !state.playing : on;
      clearInterval(state.timer);
      play.classList.toggle('ksvPlaying', state.playing);
      play.setAttribute('aria-label', state.playing ? K.text('slidepause', 'Pause the slideshow') :
        K.text('slideplay', 'Play the slideshow'));
      if (state.playing) {
        state.timer = setInterval(function () {
          if (!document.body.contains(con)) {
            clearInterval(state.timer);
            return;
          }
          go(state.at + 1);
        }, Math.max(1, Number(show.duration) || 5) * 1000);
      }
    }
    go(0);
    if (show.autoStart) {
      toggle(true);
    }
    return { go: go, toggle: toggle, state: state };
  }

  K.slideshows = {};
  K.addSlideShows = function (list) {
    for (var i = 0; list && i < list.length; i++) {
      var s = build(list[i]);
      if (s) {
        K.slideshows[list[i].con] = s;
      }
    }
  };
})(window.ksv);
