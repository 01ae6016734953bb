// Plexon: the JavaScript generator comes with javascript_compressed.js; this file stands in for the library's Closure source, which throws without Closure's loader.
