{{HEADER}}
var txt_G=[{{TEXTS}}];
var img_G=[{{PICTURES}}];
var mp3_G=[{{MP3}}];
var ogg_G=[{{OGG}}];
var n_G=[{{GROUP_OF_ITEM}}];
var e_G=[{{ERRORS}}];
var mp4_G=[{{MP4}}];
var ogv_G=[{{OGV}}];
var alt_G=[{{ALTS}}];
var txtGr=[{{GROUP_TEXTS}}];
var imgGr=[{{GROUP_PICTURES}}];
var mp3Gr=[{{GROUP_MP3}}];
var oggGr=[{{GROUP_OGG}}];
var altGr=[{{GROUP_ALTS}}];
var rowGr=[{{GROUP_ROWS}}];
var ram_G=[{{ORDER}}];
var dirMedia="{{MEDIA_FOLDER}}"; var indexGame=0; var tiAudio=false;
var wordsGame="{{WORDS_GAME}}"; wordsStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var index_highest = 0; $(typeElement).each(function() { var index_current = parseInt($(this).css("z-index"), 10);
  if (index_current > index_highest) { index_highest = index_current; } }); return index_highest; }
var imaW=[{{PICTURE_WIDTHS}}];
var imaH=[{{PICTURE_HEIGHTS}}];
var info=[{{INFOS}}];
