var plxBar = {
    corner: "BR",
    vertical: true,
    full: false,
    refresh: false,
    length: 120,
    start: "Inicio",
    user: "User",
    reload: "Refresh",
    fullScreen: "Full screen",
    edit: "Add",
    close: "Pechar sen gardar",
    loginTitle: "Nome de usuario",
    loginFrame: "Nome de usuario"
};
plxBar.length = 160;
plxBar.refresh = false;
plxBar.teacher = "Mestra <\/script><b>\"x\"<\/b>";
plxBar.reopen = true;
var plxRec = {
    publicList: true,
    ownList: false,
    answers: true,
    author: false,
    date: false,
    download: true,
    itemMax: 100,
    userMax: 10,
    titleMax: 200,
    commentMax: 2000,
    edit: "Add",
    word: "Título",
    comment: "Comenta \'isto\'\\",
    user: "User",
    teacher: "Mestra <\/script><b>\"x\"<\/b>",
    choose: "Select the type of entry",
    video: "Video",
    audio: "Audio",
    screen: "Screen",
    connect: "Connect",
    withSound: "Record audio",
    withMicrophone: "Record Microphone",
    recorder: "Gravadora",
    recording: "Gravando",
    recorded: "Gravado",
    refused: "A gravación non se gardou",
    cancel: "Cancelar",
    accept: "Aceptar",
    remove: "Borrar",
    removeQuestion: "Borrar",
    comments: "Comentario",
    dateHeading: "Data"
};
