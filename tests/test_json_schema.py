#!/usr/bin/env python3
"""The command line's JSON form against its schema (docs/vyrn-update.schema.json),
with Debian's python3-jsonschema: the schema is valid and strict enough to
catch a broken line, every line of a table of runs of the built vyrn-update
fits it, and so does every line the other tests captured (json_lines.h writes
them into CAPTURE_DIR when VYRN_JSON_CAPTURE names it).

Usage: test_json_schema.py BIN_DIR SCHEMA CAPTURE_DIR
"""

import glob
import json
import os
import subprocess
import sys
import tempfile
import unittest

import jsonschema

BIN_DIR = ''
SCHEMA = ''
CAPTURE_DIR = ''


def validator():
    with open(SCHEMA) as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


def problems(checker, line):
    try:
        document = json.loads(line)
    except ValueError as error:
        return ['not JSON: %s' % error]
    return ['%s at %s' % (error.message, '/'.join(str(p) for p in error.absolute_path))
            for error in checker.iter_errors(document)]


class test_json_schema(unittest.TestCase):
    def setUp(self):
        self.checker = validator()
        self.dir = tempfile.TemporaryDirectory(prefix='test-json-schema-')

    def tearDown(self):
        self.dir.cleanup()

    def assert_fits(self, lines, where):
        self.assertTrue(lines, where + ': no JSON lines')
        for number, line in enumerate(lines, 1):
            found = problems(self.checker, line)
            self.assertEqual(found, [], '%s, line %d: %s' % (where, number, line))

    def run_tool(self, arguments, sim):
        image = os.path.join(BIN_DIR, 'update.bin')
        environment = dict(os.environ, VYRN_SIM=sim, XDG_STATE_HOME=os.path.join(self.dir.name, 'state'))
        run = subprocess.run([os.path.join(BIN_DIR, 'vyrn-update')] + arguments + ['--image', image, '--json'],
                             env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, universal_newlines=True, timeout=120)
        return run.returncode, run.stdout.splitlines()

    def test_broken_lines_are_caught(self):
        # The schema itself must tell a wrong line from a right one.
        good = {'event': 'error', 'schema': 2, 'exit_code': 64, 'message': 'usage'}
        self.assertEqual(problems(self.checker, json.dumps(good)), [])
        broken = [
            ('old schema', dict(good, schema=1)),
            ('unknown event', dict(good, event='hello')),
            ('error without message', {'event': 'error', 'schema': 2, 'exit_code': 64}),
            ('outcome without changed', {'event': 'outcome', 'schema': 2, 'outcome': 'success', 'status': '',
                                         'reason': '', 'next_step': '', 'exit_code': 0, 'log_file': ''}),
            ('progress past the end', {'event': 'progress', 'schema': 2, 'phase': 'writing', 'phase_text': '',
                                       'block': 1, 'block_count': 33, 'fraction': 1.5, 'seconds_left': 0}),
            ('known firmware without its facts', {'event': 'status', 'schema': 2, 'image': {
                'path': 'u', 'writable': True, 'problem': ''}, 'mouse': {
                'state': 'normal', 'library': 'l', 'library_loaded': True, 'simulated': True, 'listed': 1,
                'bootloader': False, 'up_to_date': True, 'firmware': {'known': True}}}),
        ]
        for name, line in broken:
            with self.subTest(name):
                self.assertNotEqual(problems(self.checker, json.dumps(line)), [])

    def test_every_kind_of_line_fits(self):
        quick = 'boot_delay_ms=0;restart_delay_ms=0'
        runs = [
            # name, arguments, simulated mouse, exit code
            ('version', ['--version'], '', 0),
            ('help', ['--help'], '', 0),
            ('info, one mouse', ['info'], quick, 0),
            ('info, bootloader', ['info'], 'mode=boot', 0),
            ('info, several', ['info'], 'mice=2', 69),
            ('status, absent', ['status'], 'mice=0', 0),
            ('status, unreadable record', ['status'], 'fail=dcAsk@1', 0),
            ('flash without --yes', ['flash'], quick, 64),
            ('flash, another digest', ['flash', '--yes', '--sha256', '0' * 64], quick, 65),
            ('flash, no mouse', ['flash', '--yes'], 'mice=0', 69),
        ]
        for name, arguments, sim, code in runs:
            with self.subTest(name):
                rc, lines = self.run_tool(arguments, sim)
                self.assertEqual(rc, code, lines)
                self.assert_fits(lines, name)

    def test_lines_the_other_tests_captured_fit(self):
        files = sorted(glob.glob(os.path.join(CAPTURE_DIR, '*.jsonl')))
        if not files:
            self.skipTest('no captured lines in %s (run the command line tests first)' % CAPTURE_DIR)
        for path in files:
            with open(path, encoding='utf-8', errors='replace') as f:
                lines = [line for line in f.read().splitlines() if line]
            with self.subTest(os.path.basename(path)):
                self.assert_fits(lines, path)
            # Checked once: the next run checks what the tests capture then.
            os.remove(path)


if __name__ == '__main__':
    BIN_DIR, SCHEMA, CAPTURE_DIR = sys.argv[1], sys.argv[2], sys.argv[3]
    unittest.main(argv=sys.argv[:1], verbosity=2)
