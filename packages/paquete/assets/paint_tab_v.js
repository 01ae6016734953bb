function paintTab_V(){if($("#score_tab").length==0){return;}var s='<div class="scorepart">';
if(tiTime){var tc=(timeAct<10)?"#ff0000":colorButton;s+='<svg id="b_t" width="20" height="20" viewBox="0 0 24 24" role="img" aria-label="{{TIME}}"><title>{{TIME}}</title><circle cx="12" cy="12" r="9" fill="none" stroke="'+tc+'" stroke-width="2"/><path d="M12 7v5l3 3" fill="none" stroke="'+tc+'" stroke-width="2"/></svg><span class="scoredata"'+((timeAct<10)?' style="color:red"':'')+'>'+timeAct+' </span>';}
if(tiSuccesses){s+='<svg width="20" height="20" viewBox="0 0 64 64" role="img" aria-label="{{SUCCESSES}}"><title>{{SUCCESSES}}</title><path d="M8 34l16 16 32-36-6-5-26 29-10-10z" fill="'+colorButton+'"/></svg><span class="scoredata">'+successes+'/'+successesMax+' </span>';}
if(tiAttempts){var ac=(attemptsMax-attempts<2)?"#ff0000":colorButton;s+='<svg width="20" height="20" viewBox="0 0 64 64" role="img" aria-label="{{ATTEMPTS}}"><title>{{ATTEMPTS}}</title><path d="M14 8l18 18 18-18 6 6-18 18 18 18-6 6-18-18-18 18-6-6 18-18-18-18z" fill="'+ac+'"/></svg><span class="scoredata"'+((attemptsMax-attempts<2)?' style="color:red"':'')+'>'+attempts+'/'+attemptsMax+' </span>';}
if(tiScore){s+='<svg width="20" height="20" viewBox="0 0 24 24" role="img" aria-label="{{SCORE}}"><title>{{SCORE}}</title><path d="M3 20l6-7 4 4 8-10" fill="none" stroke="'+colorButton+'" stroke-width="2"/></svg><span class="scoredata">'+score+'/'+scoreMax+' </span>';}
s+='</div>';$("#score_tab").html(s);
$("#score_tab").css({"font-family":"Verdana, Geneva, sans-serif","margin-left":"5px","font-size":"24px","bottom":"0"});
$(".scoredata").css({"margin-left":"5px","padding-bottom":"35px"});
}
