/*
 * CKEditor configuration of the pages Plexon publishes; written for Plexon,
 * laid over the editor's own config.js in every published copy. The plugins of
 * every toolbar button the rich-text toolbar dialog offers are loaded, and no
 * button is removed: the page's toolbar setting alone decides which show.
 */
CKEDITOR.editorConfig = function (config) {
    config.extraPlugins = 'preview,print,find,selectall,smiley,pagebreak,iframe,justify,bidi,language,font,colorbutton,showblocks';
    config.removeButtons = '';
};
