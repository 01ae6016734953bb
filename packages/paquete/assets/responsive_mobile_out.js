$(body).css({width:"",transform:"scale(1)"});
sc=respEscala(window.innerHeight/$(body).height());
respCorpo(sc);
$(iconas).css({width:28/sc+"px",height:28/sc+"px"});
$(page).css("height",(window.innerHeight-$(header).outerHeight()-$(footer).outerHeight())/sc+"px");
$(body).css("transform","scale("+sc+")");
respEnche(sc);
$(page).css("overflow","hidden");
