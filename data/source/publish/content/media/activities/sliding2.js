/* Sliding puzzle, second layout: the game of sliding.js, which the loader fetches for it. */
window.ksv.activities.sliding2 = 'sliding';
