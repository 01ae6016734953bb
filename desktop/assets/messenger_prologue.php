// The messenger inside the class desktop: its users are the desktop's, read from the desktop's
// database for the desktop's session, and it keeps its own settings and posts files (cfg.php).
require_once __DIR__ . '/../../php/plexonDesktop.php';
include_once __DIR__ . '/cfg.php';

$meRow = desk_user();
// A visitor, or a session of another desktop, reads and changes nothing.
if ($meRow === null) {
    http_response_code(403);
    exit;
}
$me = desk_plain($meRow['username']);
if (!desk_valid_login($me)) {
    http_response_code(403);
    exit;
}
$myType = desk_type($meRow);
$mayManage = $myType === 'profe' || $myType === 'admin';

function messenger_user_info()
{
    global $meRow;
    return ['name' => desk_plain($meRow['fullsusername']), 'cur' => desk_plain($meRow['cur']),
            'gru' => desk_plain($meRow['gru'])];
}

function messenger_user_exists($name)
{
    if (!desk_valid_login($name)) return false;
    $find = desk_db()->prepare('SELECT COUNT(*) FROM users WHERE username = ?');
    $find->execute([desk_key($name)]);
    return (int) $find->fetchColumn() > 0;
}

// The logins who may post, among whom the posts file is shared out: the desktop's users.
function messenger_users()
{
    return array_values(array_filter(desk_listed_logins(), 'desk_valid_login'));
}

// A teacher's contacts: for each class he teaches, its other teachers and its members; a pupil's:
// the teachers of his class and his classmates. Sorted by full name, then id; a user reached
// through two rows is listed twice.
function messenger_contacts()
{
    global $meRow, $myType;
    $db = desk_db();
    $user = $db->prepare('SELECT username, fullsusername FROM users WHERE username = ?');
    $members = $db->prepare('SELECT username, fullsusername FROM users WHERE cur = ? AND gru = ? AND username <> ?');
    $teachers = $db->prepare('SELECT teacher FROM teachers WHERE cur = ? AND gru = ? AND teacher <> ?');
    $found = [];
    $addTeachers = function ($cur, $gru) use ($user, $teachers, $meRow, &$found) {
        $teachers->execute([$cur, $gru, $meRow['username']]);
        foreach ($teachers->fetchAll(PDO::FETCH_COLUMN) as $teacher) {
            $user->execute([$teacher]);
            $row = $user->fetch(PDO::FETCH_ASSOC);
            if ($row !== false) $found[] = $row;
        }
    };
    $addMembers = function ($cur, $gru) use ($members, $meRow, &$found) {
        $members->execute([$cur, $gru, $meRow['username']]);
        foreach ($members->fetchAll(PDO::FETCH_ASSOC) as $row) $found[] = $row;
    };
    if ($myType === 'profe' || $myType === 'admin') {
        $classes = $db->prepare('SELECT cur, gru FROM teachers WHERE teacher = ?');
        $classes->execute([$meRow['username']]);
        foreach ($classes->fetchAll(PDO::FETCH_ASSOC) as $class) {
            $addTeachers($class['cur'], $class['gru']);
            $addMembers($class['cur'], $class['gru']);
        }
    } else {
        $addTeachers($meRow['cur'], $meRow['gru']);
        $addMembers($meRow['cur'], $meRow['gru']);
    }
    $list = [];
    foreach ($found as $row) {
        $id = desk_plain($row['username']);
        if (desk_valid_login($id)) $list[] = [desk_plain($row['fullsusername']), $id];
    }
    usort($list, function ($a, $b) { return strcmp($a[0], $b[0]) ?: strcmp($a[1], $b[1]); });
    return [array_column($list, 0), array_column($list, 1)];
}

// Closing the messenger does not end the desktop's session.
function messenger_logout()
{
}
