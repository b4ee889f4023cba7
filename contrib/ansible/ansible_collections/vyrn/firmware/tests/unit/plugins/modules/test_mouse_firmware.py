# Copyright: 2026 VYRN updater team
# All rights reserved; no licence to copy, change or pass on this file is granted (see LICENSE).
"""The module's decisions on vyrn-update's answers, without the tool: which
runs fail, when the mouse may have changed, what a host without a mouse does,
and the message. Run with the collections folder on sys.path:

    PYTHONPATH=contrib/ansible python3 -m unittest discover -s \\
        contrib/ansible/ansible_collections/vyrn/firmware/tests/unit -t contrib/ansible
"""

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json
import unittest
from unittest import mock

from ansible.module_utils import basic
from ansible.module_utils.common.text.converters import to_bytes

from ansible_collections.vyrn.firmware.plugins.modules import mouse_firmware

MOUSE = {'state': 'normal', 'library': 'libdc.so', 'library_loaded': True, 'simulated': True, 'listed': 1,
         'bootloader': False, 'up_to_date': True, 'firmware': {'known': True, 'version': 'V303_1.05'}}
INFO = {'event': 'info', 'schema': 2, 'exit_code': 0, 'image': {'path': 'update.bin', 'writable': True, 'problem': ''},
        'tool': {'identity_prefix': 'KTL-VRN-', 'version': 'KTL-VRN-V1.0.0.0'}, 'mouse': MOUSE}
BOOTLOADER_INFO = dict(INFO, mouse=dict(MOUSE, state='bootloader', listed=0, bootloader=True, up_to_date=False))


def outcome(name, code, changed, reason='', next_step=''):
    return {'event': 'outcome', 'schema': 2, 'outcome': name, 'status': 'status text', 'reason': reason,
            'next_step': next_step, 'exit_code': code, 'log_file': '', 'changed': changed}


def lines(*events):
    return ''.join(json.dumps(event) + '\n' for event in events)


class Exited(Exception):
    def __init__(self, failed, result):
        super(Exited, self).__init__(result)
        self.failed = failed
        self.result = result


def run_module(args, answers):
    """Runs main() with vyrn-update's answers in turn: (rc, stdout) per call."""
    basic._ANSIBLE_ARGS = to_bytes(json.dumps({'ANSIBLE_MODULE_ARGS': dict(args, executable='/bin/true')}))
    calls = []
    replies = list(answers)

    def run_command(self, command, *unused, **unused_too):
        calls.append(command)
        rc, out = replies.pop(0) if replies else (0, lines(INFO))
        return rc, out, ''

    def exit_json(self, **result):
        raise Exited(False, result)

    def fail_json(self, **result):
        raise Exited(True, result)

    with mock.patch.object(basic.AnsibleModule, 'run_command', run_command), \
            mock.patch.object(basic.AnsibleModule, 'exit_json', exit_json), \
            mock.patch.object(basic.AnsibleModule, 'fail_json', fail_json):
        try:
            mouse_firmware.main()
        except Exited as ended:
            return ended.failed, ended.result, calls
    raise AssertionError('the module ended without a result')


class TestMouseFirmware(unittest.TestCase):
    def test_flash_results(self):
        cases = [
            # name, module arguments, answers to flash (then info), failed, changed, in msg
            ('written', {}, [(0, lines(outcome('success', 0, True)))], False, True, None),
            ('up to date', {}, [(0, lines(outcome('success', 0, False)))], False, False, None),
            ('exit 0 without an outcome', {}, [(0, '')], True, False, 'without an outcome'),
            ('killed while writing', {}, [(-9, '')], True, True, 'without an outcome'),
            ('left in its bootloader', {}, [(0, ''), (0, lines(BOOTLOADER_INFO))], True, True, 'without an outcome'),
            ('failed while writing', {},
             [(74, lines(outcome('device_failed', 74, True, 'block 3 failed', 'Keep the mouse plugged in.')))],
             True, True, 'block 3 failed. Next step: Keep the mouse plugged in.'),
            ('no mouse, fail', {}, [(69, lines(outcome('no_device', 69, False, 'none found', 'Plug it in.')))],
             True, False, 'Next step: Plug it in.'),
            ('no mouse, skip', {'when_absent': 'skip'},
             [(69, lines(outcome('no_device', 69, False, 'none found', 'Plug it in.')))], False, False, 'Skipped'),
            ('several mice, skip', {'when_absent': 'skip'},
             [(69, lines(outcome('several_devices', 69, False, 'two', 'Unplug one.')))], True, False, 'two'),
            # The flash ran: what it did cannot be read, so it may have written.
            ('another JSON schema', {}, [(0, lines(dict(outcome('success', 0, True), schema=1)))], True, True,
             'another JSON schema'),
        ]
        for name, args, answers, failed, changed, message in cases:
            with self.subTest(name):
                ended_failed, result, _ = run_module(args, answers)
                self.assertEqual(ended_failed, failed, result)
                self.assertEqual(result.get('changed'), changed, result)
                if message:
                    self.assertIn(message, result['msg'])
                if 'outcome' in result:
                    self.assertIn('next_step', result)

    def test_waits_through_the_tool(self):
        busy = (75, lines({'event': 'error', 'schema': 2, 'exit_code': 75, 'message': 'another copy'}))
        failed, result, calls = run_module({'wait_timeout': 60}, [(0, lines(outcome('success', 0, True)))])
        self.assertFalse(failed, result)
        self.assertEqual(calls[0][-3:], ['--wait', '60', '--json'])
        # Given up: no inspection after it, which would only find the other copy again.
        failed, result, calls = run_module({}, [busy])
        self.assertTrue(failed)
        self.assertEqual(result['exit_code'], 75)
        self.assertEqual([call[1] for call in calls], ['flash'])
        self.assertNotIn('--wait', calls[0])

    def test_plain_message(self):
        self.assertEqual(mouse_firmware.plain_message('Erase failed', 'Update again'),
                         'Erase failed. Next step: Update again.')
        self.assertEqual(mouse_firmware.plain_message('Done.', ''), 'Done.')


if __name__ == '__main__':
    unittest.main()
