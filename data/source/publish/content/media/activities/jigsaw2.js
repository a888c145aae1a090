/* Jigsaw, second layout: the game of jigsaw.js, which the loader fetches for it. */
window.ksv.activities.jigsaw2 = 'jigsaw';
