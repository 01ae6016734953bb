// The messenger's users are those of its users site: the session it logged in, its user list
// and the values its login library reads (dameValor).
require_once __DIR__ . '/plexonGuard.php';
plx_start_session();
include_once __DIR__ . '/cfg.php';
include_once __DIR__ . '/paraUsu.php';
$slogin_noauthpage = 0;
$slogin_pagetitle = "";
include __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';

// The acting user: his id in posts and lists, his kind and whether he may open, close and purge:
// the teachers and the coordinator, to whom the page offers the settings.
$me = $slogin_Username;
$myType = plx_user_type($me);
$mayManage = $myType === 'profe' || $myType === 'admin';

function messenger_user_info()
{
    global $me;
    return ['name' => (string) dameValor($me, 'NOM'), 'cur' => (string) dameValor($me, 'CUR'),
            'gru' => (string) dameValor($me, 'GRU')];
}

function messenger_user_exists($name)
{
    return plx_user_exists($name);
}

// The logins who may post, among whom the posts file is shared out.
function messenger_users()
{
    return plx_listed_users();
}

// Everybody of the users site but the user himself and its coordinators: names and ids.
function messenger_contacts()
{
    global $slogin_user, $slogin_name, $me;
    $names = [];
    $ids = [];
    foreach ($slogin_user as $n => $user) {
        $user = trim((string) $user);
        if ($user === '' || $user === $me || fslogin_role_of($n) === 'admin') continue;
        $names[] = (string) ($slogin_name[$n] ?? '');
        $ids[] = $user;
    }
    return [$names, $ids];
}

function messenger_logout()
{
    $_SESSION['Username'] = null;
    session_destroy();
    plx_json(['status' => 'logout']);
}
