<?php
// {{CREDIT}}
// The messenger's store of attachments: the one place its server script writes a file.

// Stores the upload $file as $target, a picture resized to $height pixels high at most, within
// the room of one user: $used is what she keeps already, and a file that would take her past
// PLX_ATTACHMENT_BYTES is removed again. 'stored', 'quota', 'disk' (no room on the disk) or 'failed'.
function messenger_store_attachment(array $file, $target, $extension, $used, $height)
{
    $folder = dirname($target);
    if (!is_dir($folder)) @mkdir($folder, 0755);
    $written = false;
    if ($extension === '.jpg' || $extension === '.png') {
        $info = @getimagesize($file['tmp_name']);
        $wanted = $extension === '.jpg' ? IMAGETYPE_JPEG : IMAGETYPE_PNG;
        if (is_array($info) && $info[2] === $wanted && $info[0] > 0 && $info[1] > 0 && $info[0] * $info[1] <= 40000000) {
            $image = $extension === '.jpg' ? @imagecreatefromjpeg($file['tmp_name']) : @imagecreatefrompng($file['tmp_name']);
            if ($image !== false) {
                $width = $info[0];
                $high = $info[1];
                if ($high >= $height) {
                    $width = max(1, (int) round($height * $info[0] / $info[1]));
                    $high = $height;
                }
                $canvas = imagecreatetruecolor($width, $high);
                imagecopyresampled($canvas, $image, 0, 0, 0, 0, $width, $high, $info[0], $info[1]);
                $bytes = plx_picture_bytes($canvas, $wanted);
                $written = $bytes !== null && plx_replace_file($target, $bytes);
                imagedestroy($canvas);
                imagedestroy($image);
            }
        }
    } else {
        $written = is_uploaded_file($file['tmp_name']) && plx_replace_with_copy($target, $file['tmp_name']);
    }
    if (!$written) return plx_write_failure() === 'full' ? 'disk' : 'failed';
    // What the user keeps, this file with it, stays within the room of one user.
    if ($used + (int) filesize($target) > PLX_ATTACHMENT_BYTES) {
        @unlink($target);
        return 'quota';
    }
    return 'stored';
}
?>
