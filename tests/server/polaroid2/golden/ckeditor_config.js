Galego1:
CKEDITOR.editorConfig = function( config ) {
config.language = "gl";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
Castellano1:
CKEDITOR.editorConfig = function( config ) {
config.language = "es";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
Catal1:
CKEDITOR.editorConfig = function( config ) {
config.language = "ca";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
Euskera1:
CKEDITOR.editorConfig = function( config ) {
config.language = "eu";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
Portugus1:
CKEDITOR.editorConfig = function( config ) {
config.language = "pt";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
English1:
CKEDITOR.editorConfig = function( config ) {
config.language = "en";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
Frances1:
CKEDITOR.editorConfig = function( config ) {
config.language = "fr";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
Aragones:
CKEDITOR.editorConfig = function( config ) {
config.language = "es";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
PortugusBR1:
CKEDITOR.editorConfig = function( config ) {
config.language = "pt-br";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
Russian1:
CKEDITOR.editorConfig = function( config ) {
config.language = "ru";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
Rumano:
CKEDITOR.editorConfig = function( config ) {
config.language = "ro";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
Asturianu:
CKEDITOR.editorConfig = function( config ) {
config.language = "es";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
Italiano:
CKEDITOR.editorConfig = function( config ) {
config.language = "en";
config.uiColor = "#AEAEAE";
config.resize_enabled = false;
};
none: en
