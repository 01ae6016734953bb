<?php
// {{CREDIT}}
// Settings of the comments page: where its data file lies.
//

define("xmlFile","{{XML_FILE}}");
define("xmlDir","{{XML_DIR}}");
{{PRIVATE}}?>
