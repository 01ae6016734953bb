// Imported first by every bench program (*.bench.mjs): it runs as a test file does (the folder of
// its own for temporary files, test_process.mjs), and an error anywhere in it ends it as an error
// ends any program, its exit steps run. Node's test runner, which the harness loads, ends a process
// on an error outside a test without them, which left the PHP servers (with their workers) and
// Chromium a failed bench had started running long after it.
import './test_process.mjs';

process.on('uncaughtExceptionMonitor', (error) => {
    console.error(error);
    process.exit(1);
});
