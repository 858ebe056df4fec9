// Web Audio for the engine's audio interface (engine/src/audio/web/
// AudioEngine.cpp). The browser decodes mp3 and m4a itself, asynchronously:
// a file is decoded once (ahead of its play when the screen lists it) and
// kept as an AudioBuffer by path. An effect played before its decode ends
// starts when it ends. Effects go through one gain node, the music through
// another; both meet at the destination. Browsers start audio only after a
// user gesture: the context is resumed on the first touch or key, and sounds
// asked for before that (the one-shots are dropped, loops and the music wait)
// start then.
mergeInto(LibraryManager.library, {
  $StageAudio: {
    ctx: null,
    effectsGain: null,
    musicGain: null,
    buffers: {},   // path -> AudioBuffer
    decoding: {},  // path -> Promise<AudioBuffer|null>
    failed: {},    // path -> true
    effects: {},   // id -> {source, path, loop, paused, stopped, startedAt, offset}
    music: null,   // {path, loop, source, paused, offset, startedAt}
    effectsVolume: 1,
    musicVolume: 1,
    // The bare names of the sounds handed to Web Audio, in order; the page
    // reads it as Module.clinicSounds (tests compare it with the desktop's).
    log: [],

    context: function () {
      if (StageAudio.ctx) return StageAudio.ctx;
      var AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return null;
      StageAudio.ctx = new AC();
      StageAudio.effectsGain = StageAudio.ctx.createGain();
      StageAudio.effectsGain.gain.value = StageAudio.effectsVolume;
      StageAudio.effectsGain.connect(StageAudio.ctx.destination);
      StageAudio.musicGain = StageAudio.ctx.createGain();
      StageAudio.musicGain.gain.value = StageAudio.musicVolume;
      StageAudio.musicGain.connect(StageAudio.ctx.destination);
      var unlock = function () {
        if (StageAudio.ctx.state !== 'running') {
          StageAudio.ctx.resume().then(StageAudio.startWaiting);
        }
      };
      ['pointerdown', 'touchstart', 'keydown', 'mousedown'].forEach(function (type) {
        window.addEventListener(type, unlock, { capture: true, passive: true });
      });
      return StageAudio.ctx;
    },

    heard: function (path) {
      StageAudio.log.push(path.split('/').pop());
      Module['clinicSounds'] = StageAudio.log;
    },

    running: function () {
      return StageAudio.ctx && StageAudio.ctx.state === 'running';
    },

    decode: function (path) {
      if (StageAudio.buffers[path]) return Promise.resolve(StageAudio.buffers[path]);
      if (StageAudio.failed[path]) return Promise.resolve(null);
      if (StageAudio.decoding[path]) return StageAudio.decoding[path];
      var ctx = StageAudio.context();
      if (!ctx) return Promise.resolve(null);
      var bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        StageAudio.failed[path] = true;
        err('AUDIO: cannot read sound file ' + path);
        return Promise.resolve(null);
      }
      var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      var p = new Promise(function (resolve) {
        ctx.decodeAudioData(copy, resolve, function () { resolve(null); });
      }).then(function (buffer) {
        delete StageAudio.decoding[path];
        if (buffer) StageAudio.buffers[path] = buffer;
        else {
          StageAudio.failed[path] = true;
          err('AUDIO: the browser cannot decode sound file ' + path);
        }
        return buffer;
      });
      StageAudio.decoding[path] = p;
      return p;
    },

    startEffect: function (id) {
      var e = StageAudio.effects[id];
      if (!e || e.stopped || e.paused || e.source) return;
      var buffer = StageAudio.buffers[e.path];
      if (!buffer) return;
      if (!StageAudio.running()) {
        // Not heard before the first gesture: a one-shot is over, a loop waits.
        if (!e.loop) delete StageAudio.effects[id];
        return;
      }
      var src = StageAudio.ctx.createBufferSource();
      src.buffer = buffer;
      src.loop = !!e.loop;
      src.connect(StageAudio.effectsGain);
      src.onended = function () {
        var cur = StageAudio.effects[id];
        if (cur && cur.source === src && !cur.paused) delete StageAudio.effects[id];
      };
      var offset = e.offset % buffer.duration;
      e.startedAt = StageAudio.ctx.currentTime - offset;
      e.source = src;
      src.start(0, offset);
    },

    startMusic: function () {
      var m = StageAudio.music;
      if (!m || m.paused || m.source || !m.playing) return;
      var buffer = StageAudio.buffers[m.path];
      if (!buffer || !StageAudio.running()) return;
      var src = StageAudio.ctx.createBufferSource();
      src.buffer = buffer;
      src.loop = !!m.loop;
      src.connect(StageAudio.musicGain);
      src.onended = function () {
        if (StageAudio.music === m && m.source === src && !m.paused) {
          m.source = null;
          m.playing = false;
          m.offset = 0;
        }
      };
      var offset = m.loop ? m.offset % buffer.duration : Math.min(m.offset, buffer.duration);
      m.startedAt = StageAudio.ctx.currentTime - offset;
      m.source = src;
      src.start(0, offset);
    },

    startWaiting: function () {
      Object.keys(StageAudio.effects).forEach(function (id) { StageAudio.startEffect(id); });
      StageAudio.startMusic();
    },

    halt: function (holder) {
      if (!holder.source) return;
      var src = holder.source;
      holder.source = null;
      try { src.stop(); } catch (e) {}
      src.disconnect();
    },

    position: function (holder) {
      if (!holder.source || !StageAudio.ctx) return holder.offset;
      return StageAudio.ctx.currentTime - holder.startedAt;
    },
  },

  stage_audio_warm__deps: ['$StageAudio'],
  stage_audio_warm: function (path) {
    StageAudio.decode(UTF8ToString(path));
  },

  stage_audio_unload__deps: ['$StageAudio'],
  stage_audio_unload: function (path) {
    var p = UTF8ToString(path);
    Object.keys(StageAudio.effects).forEach(function (id) {
      var e = StageAudio.effects[id];
      if (e.path === p) { StageAudio.halt(e); delete StageAudio.effects[id]; }
    });
    delete StageAudio.buffers[p];
    delete StageAudio.failed[p];
  },

  stage_audio_play_effect__deps: ['$StageAudio'],
  stage_audio_play_effect: function (id, path, loop) {
    var p = UTF8ToString(path);
    StageAudio.heard(p);
    StageAudio.effects[id] = { path: p, loop: !!loop, paused: false, stopped: false, source: null, offset: 0 };
    StageAudio.decode(p).then(function (buffer) {
      if (buffer) StageAudio.startEffect(id);
      else delete StageAudio.effects[id];
    });
  },

  stage_audio_stop_effect__deps: ['$StageAudio'],
  stage_audio_stop_effect: function (id) {
    var e = StageAudio.effects[id];
    if (!e) return;
    e.stopped = true;
    StageAudio.halt(e);
    delete StageAudio.effects[id];
  },

  stage_audio_pause_effect__deps: ['$StageAudio'],
  stage_audio_pause_effect: function (id) {
    var e = StageAudio.effects[id];
    if (!e || e.paused) return;
    e.offset = StageAudio.position(e);
    e.paused = true;
    StageAudio.halt(e);
  },

  stage_audio_resume_effect__deps: ['$StageAudio'],
  stage_audio_resume_effect: function (id) {
    var e = StageAudio.effects[id];
    if (!e || !e.paused) return;
    e.paused = false;
    StageAudio.startEffect(id);
  },

  stage_audio_effect_state__deps: ['$StageAudio'],
  // 0: over (or never was), 1: playing or waiting for its decode, 2: paused.
  stage_audio_effect_state: function (id) {
    var e = StageAudio.effects[id];
    if (!e) return 0;
    return e.paused ? 2 : 1;
  },

  stage_audio_set_effects_volume__deps: ['$StageAudio'],
  stage_audio_set_effects_volume: function (v) {
    StageAudio.effectsVolume = v;
    if (StageAudio.effectsGain) StageAudio.effectsGain.gain.value = v;
  },

  stage_audio_set_music_volume__deps: ['$StageAudio'],
  stage_audio_set_music_volume: function (v) {
    StageAudio.musicVolume = v;
    if (StageAudio.musicGain) StageAudio.musicGain.gain.value = v;
  },

  stage_audio_play_music__deps: ['$StageAudio'],
  stage_audio_play_music: function (path, loop) {
    var p = UTF8ToString(path);
    StageAudio.heard(p);
    if (StageAudio.music) StageAudio.halt(StageAudio.music);
    var m = { path: p, loop: !!loop, paused: false, playing: true, source: null, offset: 0 };
    StageAudio.music = m;
    StageAudio.decode(p).then(function () { if (StageAudio.music === m) StageAudio.startMusic(); });
  },

  stage_audio_stop_music__deps: ['$StageAudio'],
  stage_audio_stop_music: function () {
    var m = StageAudio.music;
    if (!m) return;
    StageAudio.halt(m);
    m.playing = false;
    m.paused = false;
    m.offset = 0;
  },

  stage_audio_pause_music__deps: ['$StageAudio'],
  stage_audio_pause_music: function () {
    var m = StageAudio.music;
    if (!m || !m.playing || m.paused) return;
    m.offset = StageAudio.position(m);
    m.paused = true;
    StageAudio.halt(m);
  },

  stage_audio_resume_music__deps: ['$StageAudio'],
  stage_audio_resume_music: function () {
    var m = StageAudio.music;
    if (!m || !m.paused) return;
    m.paused = false;
    StageAudio.startMusic();
  },

  stage_audio_rewind_music__deps: ['$StageAudio'],
  stage_audio_rewind_music: function () {
    var m = StageAudio.music;
    if (!m) return;
    StageAudio.halt(m);
    m.offset = 0;
    m.playing = true;
    StageAudio.startMusic();
  },

  stage_audio_music_playing__deps: ['$StageAudio'],
  stage_audio_music_playing: function () {
    var m = StageAudio.music;
    return m && m.playing && !m.paused ? 1 : 0;
  },
});
