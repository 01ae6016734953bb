// Basque month names of the timeline widget's date labels (written for this installation).

Timeline.GregorianDateLabeller.monthNames["eu"] = [
    "Urt", "Ots", "Mar", "Api", "Mai", "Eka", "Uzt", "Abu", "Ira", "Urr", "Aza", "Abe"
];
