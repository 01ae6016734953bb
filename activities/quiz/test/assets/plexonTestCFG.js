{{HEADER}}
var tags=[{{TAGS}}];
{{ANSWERS}}var ans=[{{ANS}}];
var err=[{{ERRORS}}];
var ima=[{{PICTURES}}];
var mp4=[{{MP4}}];
var ogv=[{{OGV}}];
var alt=[{{ALTS}}];
var info=[{{INFOS}}];
var indexTag=0; actualAnswers=[]; dirMedia="{{MEDIA_FOLDER}}";
var tiRandOrder={{RANDOM_ORDER}};
var iT=0;var r_order=[];{{NAVIGATION}}
