// Romanian month names of the timeline widget's date labels (written for this installation).

Timeline.GregorianDateLabeller.monthNames["rm"] = [
    "Ian", "Feb", "Mar", "Apr", "Mai", "Iun", "Iul", "Aug", "Sep", "Oct", "Noi", "Dec"
];
