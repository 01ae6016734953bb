// Catalan month names of the timeline widget's date labels (written for this installation).

Timeline.GregorianDateLabeller.monthNames["ca"] = [
    "Gen", "Feb", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Oct", "Nov", "Des"
];
