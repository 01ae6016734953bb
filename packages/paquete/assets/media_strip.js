// The media strip: the segment of the package's video or sound that belongs to the activity
// shown plays over it; the activity shows once the segment has ended.
var mediaKind={{KIND}};
var mediaWidth={{WIDTH}}, mediaHeight={{HEIGHT}};
var mediaReady=false;
// The segment whose end has been handled, so the pause comes once however the poll drifts.
var mediaEndedAt=-1;
var done=false;
function mediaSegment(i){return time_startYT!=null&&time_startYT[i]!=null&&time_startYT[i]>-1;}
function mediaShowActivity(){
document.getElementById("areaContido").style.visibility="visible";
$("#areaMedia").hide();
if(mediaKind==2){$("#triangle").hide();$("#pause").hide();mediaArc(0);}
}
function mediaShowSegment(){
$("#nameact").html(taboaContidos[indice].descricion);
$("#plexonenuMedia").html(text_YT[indice]);
document.getElementById("areaContido").style.visibility="hidden";
$("#areaMedia").show();
if(mediaKind==2){$("#triangle").show();$("#pause").hide();}
}
function mediaTime(){
if(mediaKind==0){var p=YT.get("player");return p?p.getCurrentTime():0;}
return document.getElementById("video").currentTime;
}
function mediaSeek(t){
mediaEndedAt=-1;
if(mediaKind==0){var p=YT.get("player");if(p){p.seekTo(t,true);}}
else{document.getElementById("video").currentTime=t;}
}
function mediaPlaying(){
if(mediaKind==0){var p=YT.get("player");return !!p&&p.getPlayerState()==1;}
var v=document.getElementById("video");
return v.currentTime>0&&!v.paused&&!v.ended&&v.readyState>2;
}
function mediaPause(){
if(mediaKind==0){var p=YT.get("player");if(p){p.pauseVideo();}}
else{document.getElementById("video").pause();}
}
// After the navigation has shown the new activity; nothing before the strip exists.
function mediaNavigate(){
if(!mediaReady){return;}
mediaEndedAt=-1;
if(mediaSegment(indice)){mediaSeek(time_startYT[indice]);mediaShowSegment();}
else{mediaShowActivity();}
}
function mediaSetup(){
var area=document.getElementById("areaContido");
area.style.visibility="hidden";
var m=$('<div id="areaMedia"></div>');
$("#content").append(m);
m.css({width:$(area).width()+"px",position:"absolute"});
{{REVIEW}}var object=$(taboaContidos[indice].areaContido);
m.css("height",($(area).height()+(parseInt(object.attr("height"),10)||0))+"px");
m.append('<div id="ytrepo"><div id="player"></div><div id="repo">'+
'<button id="bot01" class="butt">&lt;&lt;</button><button id="bot02" class="butt">&#9664;</button>'+
'<div id="nameact"></div><button id="bot03" class="butt">&gt;</button><button id="bot04" class="butt">&gt;&gt;</button></div></div>'+
'<div id="plexonenuMedia"></div>');
var icon=function(points){return '<svg class="svgico" width="15" height="15" viewBox="0 0 15 15"><path d="'+points+'"/></svg>';};
$("#bot01").html(icon("M1 1H3V14H1Z M14 1V14L4 7.5Z"));
$("#bot02").html(icon("M13 1V14L2 7.5Z"));
$("#bot03").html(icon("M2 1V14L13 7.5Z"));
$("#bot04").html(icon("M12 1H14V14H12Z M1 1V14L11 7.5Z"));
$(".svgico").css("fill","{{BUTTON_COLOR}}").on("mouseenter",function(){$(this).css("fill","{{SELECTION_COLOR}}");})
.on("mouseleave",function(){$(this).css("fill","{{BUTTON_COLOR}}");});
$("#bot01").on("click",rew_top);
$("#bot02").on("click",rew_seg);
$("#bot03").on("click",go_seg);
$("#bot04").on("click",go_top);
$(window).on("resize",function(){$("#areaMedia").css("width",$("#areaContido").width()+"px");});
if(mediaKind==0){
var tag=document.createElement("script");
tag.src="{{YT_API}}";
var first=document.getElementsByTagName("script")[0];
first.parentNode.insertBefore(tag,first);
setInterval(checkYT,1000);
return;
}
var media=$(mediaKind==1?'<video id="video"></video>':'<audio id="video"></audio>');
media.attr({width:mediaWidth,height:mediaHeight}).html('{{SOURCES}}');
$("#player").append(media);
if(mediaKind==2){
$("#player").css({width:mediaWidth+"px",height:mediaHeight+"px"});
var d=$("#player").height();
$("#player").append(mediaDisc(d));
$("#base").attr("d",describeArc(d/2,d/2,d/2-5,0,359));
mediaArc(0);
$("#player").on("click",function(){
var v=document.getElementById("video");
if(v.paused){v.play();$("#pause").show();$("#triangle").hide();}else{v.pause();$("#triangle").show();$("#pause").hide();}
});
}else{
media.on("click",function(){if(this.paused){this.play();}else{this.pause();}});
}
media.on("loadedmetadata",function(){
this.currentTime=mediaSegment(indice)?time_startYT[indice]:0;
this.disablePictureInPicture=true;
this.oncontextmenu=function(){return false;};
if(mediaSegment(indice)){mediaShowSegment();}else{mediaShowActivity();}
if(!mediaReady){mediaReady=true;setInterval(checkYT,1000);}
});
}
function mediaDisc(d){
var f=function(x){return Math.round(x*1000)/1000;};
var poly=function(points){return points.map(function(p){return f(p[0]*d)+","+f(p[1]*d);}).join(" ");};
return '<svg width="'+d+'" height="'+d+'" viewBox="0 0 '+d+' '+d+'">'+
'<defs><filter id="dropshadow"><feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dx="2" dy="2" result="o"/>'+
'<feComponentTransfer><feFuncA type="linear" slope="0.5"/></feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'+
'<radialGradient id="plx_grad" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="white" stop-opacity="0"/>'+
'<stop offset="100%" stop-color="{{BUTTON_COLOR}}" stop-opacity="1"/></radialGradient></defs>'+
'<path id="base" fill="url(#plx_grad)" filter="url(#dropshadow)"/><path id="arc1" fill="none" stroke="{{SELECTION_COLOR}}" stroke-width="6"/>'+
'<polygon id="triangle" fill="{{BUTTON_COLOR}}" points="'+poly([[2/5,1/5],[2/5,4/5],[7/10,5/10]])+'"/>'+
'<g id="pause" fill="{{BUTTON_COLOR}}" style="display:none"><polygon points="'+poly([[5/13,1/5],[6/13,1/5],[6/13,4/5],[5/13,4/5]])+'"/>'+
'<polygon points="'+poly([[7/13,1/5],[8/13,1/5],[8/13,4/5],[7/13,4/5]])+'"/></g></svg>';
}
function mediaArc(angle){
var d=$("#player").height();
$("#arc1").attr("d",angle>0?describeArc(d/2,d/2,d/2-10,0,angle):"");
}
function checkYT(){
if(!mediaSegment(indice)||mediaEndedAt==indice||!mediaPlaying()){return;}
var t=Math.round(mediaTime());
var start=time_startYT[indice], end=time_endYT[indice];
if(mediaKind==2&&end>start){mediaArc(Math.min(359,Math.round((mediaTime()-start)*360/(end-start))));}
// At or past the end: a poll that drifts past the end second still stops the segment.
if(t>=end){mediaEndedAt=indice;mediaPause();mediaShowActivity();}
}
function polarToCartesian(centerX,centerY,radius,angleInDegrees){
var r=(angleInDegrees-90)*Math.PI/180.0;
return {x:centerX+(radius*Math.cos(r)),y:centerY+(radius*Math.sin(r))};
}
function describeArc(x,y,radius,startAngle,endAngle){
var start=polarToCartesian(x,y,radius,endAngle);
var end=polarToCartesian(x,y,radius,startAngle);
var large=endAngle-startAngle<=180?"0":"1";
return ["M",start.x,start.y,"A",radius,radius,0,large,0,end.x,end.y].join(" ");
}
function onYouTubeIframeAPIReady(){
new YT.Player("player",{width:mediaWidth,height:mediaHeight,videoId:{{IDYT}},
playerVars:{"autoplay":1,"controls":0,"disablekb":1,"rel":0,"enablejsapi":1},
events:{"onReady":onPlayerReady,"onStateChange":onPlayerStateChange}});
}
function onPlayerReady(event){
$("#player").removeAttr("picture-in-picture");
mediaReady=true;
if(mediaSegment(indice)){event.target.playVideo();mediaSeek(time_startYT[indice]);mediaShowSegment();}
else{mediaShowActivity();}
}
function onPlayerStateChange(event){if(event.data==YT.PlayerState.PLAYING&&!done){done=true;}}
function stopVideo(){var p=YT.get("player");if(p){p.stopVideo();}}
function rew_top(){if(mediaSegment(indice)){mediaSeek(time_startYT[indice]);}}
function rew_seg(){var t=Math.round(mediaTime())-5;if(mediaSegment(indice)&&t>time_startYT[indice]){mediaSeek(t);}}
function go_seg(){var t=Math.round(mediaTime())+5;if(mediaSegment(indice)&&t<time_endYT[indice]){mediaSeek(t);}}
function go_top(){if(mediaSegment(indice)){mediaSeek(time_endYT[indice]-1);}}
