// Galician month names of the timeline widget's date labels (written for this installation).

Timeline.GregorianDateLabeller.monthNames["gz"] = [
    "Xan", "Feb", "Mar", "Abr", "Mai", "Xuñ", "Xul", "Ago", "Set", "Out", "Nov", "Dec"
];
