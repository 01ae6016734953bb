// A server page of the class library reaches the desktop's login library, whose session user is
// the desktop's (a visitor is refused there).
foreach (['cfg2.php', 'cfgUsu.php'] as $plx_cfg) if (is_file(__DIR__ . '/' . $plx_cfg)) include_once __DIR__ . '/' . $plx_cfg;
foreach (['cfg.php', 'para.php'] as $plx_cfg) if (is_file(__DIR__ . '/' . $plx_cfg)) @include_once __DIR__ . '/' . $plx_cfg;
// Only its copies in a server page of the library run: the template itself answers nothing.
if (!defined('profUname') || !defined('uName') || !is_file(__DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php')) exit;
include __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';
