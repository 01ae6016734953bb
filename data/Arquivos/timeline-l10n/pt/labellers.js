// Portuguese month names of the timeline widget's date labels (written for this installation).

Timeline.GregorianDateLabeller.monthNames["pt"] = [
    "Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"
];
