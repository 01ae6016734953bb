{{HEADER}}
{{SOLUTION}}var numCol={{SIZE}};
