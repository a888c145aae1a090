/* Memory, second card style: the game of memory.js, which the loader fetches for it. */
window.ksv.activities.memory2 = 'memory';
