# Copyright: 2026 VYRN updater team
# All rights reserved; no licence to copy, change or pass on this file is granted (see LICENSE).
"""The action plugins' decisions on vyrn-update's answers, without the tool
or a host: which runs fail, are skipped or may have changed the mouse, which
command module runs it and how, and Ansible's time limits. Run with the
collections folder on sys.path:

    python3 -m unittest discover -s contrib/ansible/ansible_collections/vyrn/firmware/tests/unit
"""

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json
import os
import shutil
import tempfile
import unittest
from unittest import mock

# The plugins are loaded as Ansible loads them, through its collection
# finder, from the collections folder this file is in.
COLLECTIONS_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), *(['..'] * 7)))
os.environ['ANSIBLE_COLLECTIONS_PATH'] = COLLECTIONS_ROOT

from ansible.errors import AnsibleActionFail  # noqa: E402
from ansible.plugins import loader  # noqa: E402, F401 (importing it installs the collection finder)

from ansible_collections.vyrn.firmware.plugins.action import mouse_firmware, mouse_firmware_info  # noqa: E402

RECORDED = os.path.join(os.path.dirname(__file__), 'recorded')

MOUSE = {'state': 'normal', 'library': 'libdc.so', 'library_loaded': True, 'simulated': True, 'listed': 1,
         'bootloader': False, 'up_to_date': True, 'firmware': {'known': True, 'version': 'V303_1.05'}}
INFO = {'event': 'info', 'schema': 2, 'exit_code': 0, 'image': {'path': 'update.bin', 'writable': True, 'problem': ''},
        'tool': {'identity_prefix': 'KTL-VRN-', 'version': 'KTL-VRN-V1.0.0.0'}, 'mouse': MOUSE}
BOOTLOADER_INFO = dict(INFO, mouse=dict(MOUSE, state='bootloader', listed=0, bootloader=True, up_to_date=False))
ABSENT_INFO = dict(INFO, exit_code=69, mouse=dict(MOUSE, state='absent', listed=0, up_to_date=False))
BUSY_INFO = dict(INFO, other_copy={'updating': False, 'mouse_seen': True})
OTHER_COPY = {'event': 'error', 'schema': 2, 'exit_code': 75, 'message': 'another copy of the tool is running'}


def outcome(name, code, changed, reason='', next_step='', log_file=''):
    return {'event': 'outcome', 'schema': 2, 'outcome': name, 'status': 'status text', 'reason': reason,
            'next_step': next_step, 'exit_code': code, 'log_file': log_file, 'changed': changed}


def lines(*events):
    return ''.join(json.dumps(event) + '\n' for event in events)


def answer(rc, *events):
    return {'rc': rc, 'stdout': lines(*events), 'stderr': ''}


def recorded(name):
    """An answer of the Windows build under Wine: {'rc', 'stdout', 'stderr'}."""
    with open(os.path.join(RECORDED, name + '.json')) as f:
        return json.load(f)


class host(object):
    """One task on one host: the plugin's calls of command modules, answered in turn."""

    def __init__(self, args, answers, windows=False, check_mode=False, diff=False, async_val=0, poll=15, timeout=0,
                 plugin=mouse_firmware.ActionModule):
        self.calls = []
        self.replies = list(answers)
        task = mock.MagicMock(args=args, async_val=async_val, poll=poll, timeout=timeout, check_mode=check_mode,
                              diff=diff)
        connection = mock.MagicMock()
        connection._shell.SHELL_FAMILY = 'powershell' if windows else 'sh'
        connection._shell.tmpdir = None
        self.plugin = plugin(task, connection, mock.MagicMock(), loader=mock.MagicMock(), templar=None,
                             shared_loader_obj=None)
        self.plugin._load_name = 'vyrn.firmware.mouse_firmware'
        self.plugin._execute_module = self.execute_module
        self.plugin._remove_tmp_path = lambda *unused: None

    def execute_module(self, module_name=None, module_args=None, task_vars=None, **unused):
        self.calls.append((module_name, module_args))
        return self.replies.pop(0) if self.replies else answer(0, INFO)

    def run(self):
        return self.plugin.run(task_vars={'inventory_hostname': 'desk1'})

    def tool_arguments(self):
        """Each call's vyrn-update arguments (POSIX argv form)."""
        return [args['argv'][1:] for module, args in self.calls if 'argv' in args]


class TestMouseFirmware(unittest.TestCase):
    def test_flash_results(self):
        killed_log = '/home/desk/.local/state/vyrn-updater/update-20260101-120000.log'
        cases = [
            # name, module arguments, answers to flash (then info), failed, changed, skipped, in msg
            ('written', {}, [answer(0, outcome('success', 0, True))], False, True, False, None),
            ('up to date', {}, [answer(0, outcome('success', 0, False))], False, False, False, None),
            ('exit 0 without an outcome', {}, [answer(0)], True, False, False, 'without an outcome'),
            ('killed while writing', {}, [answer(-9, {'event': 'status', 'schema': 2, 'text': 'Writing',
                                                      'log_file': killed_log})],
             True, True, False, 'Next step: Run the update again: the mouse is repaired.'),
            ('left in its bootloader', {}, [answer(0), answer(0, BOOTLOADER_INFO)], True, True, False,
             'without an outcome'),
            ('failed while writing', {},
             [answer(74, outcome('device_failed', 74, True, 'block 3 failed', 'Keep the mouse plugged in.'))],
             True, True, False, 'block 3 failed. Next step: Keep the mouse plugged in.'),
            ('no mouse, fail', {}, [answer(69, outcome('no_device', 69, False, 'none found', 'Plug it in.'))],
             True, False, False, 'Next step: Plug it in.'),
            ('no mouse, skip', {'when_absent': 'skip'},
             [answer(69, outcome('no_device', 69, False, 'none found', 'Plug it in.')), answer(69, ABSENT_INFO)],
             False, False, True, 'when_absent=skip'),
            ('several mice, skip', {'when_absent': 'skip'},
             [answer(69, outcome('several_devices', 69, False, 'two', 'Unplug one.'))], True, False, False, 'two'),
            ('busy, wait then fail', {'wait_timeout': 30}, [answer(75, OTHER_COPY)], True, False, False,
             'Next step: Run again once the window'),
            ('busy, fail', {'when_busy': 'fail'}, [answer(75, OTHER_COPY)], True, False, False, 'another copy'),
            ('busy, skip', {'when_busy': 'skip'}, [answer(75, OTHER_COPY)], False, False, True, 'when_busy=skip'),
            # The flash ran: what it did cannot be read, so it may have written.
            ('another JSON schema', {}, [answer(0, dict(outcome('success', 0, True), schema=1))], True, True, False,
             'another JSON schema'),
            ('not JSON', {}, [{'rc': 0, 'stdout': 'Update Success\n', 'stderr': ''}], True, True, False, 'not JSON'),
            ('the command module cannot start it', {},
             [{'failed': True, 'rc': 2, 'stdout': '', 'msg': '[Errno 2] No such file or directory'}], True, False,
             False, 'could not run vyrn-update: [Errno 2] No such file'),
        ]
        for name, args, answers, failed, changed, skipped, message in cases:
            with self.subTest(name):
                desk = host(args, answers)
                result = desk.run()
                self.assertEqual(bool(result.get('failed')), failed, result)
                self.assertEqual(result.get('changed'), changed, result)
                self.assertEqual(bool(result.get('skipped')), skipped, result)
                if message:
                    self.assertIn(message, result['msg'])
                if name.startswith('busy'):
                    self.assertTrue(result['busy'])
                    # Given up: no look at the mouse after it, which would only find the other copy again.
                    self.assertEqual([arguments[0] for arguments in desk.tool_arguments()], ['flash'])
                if name == 'killed while writing':
                    self.assertEqual(result['log_file'], killed_log)

    def test_flash_command(self):
        cases = [
            # name, module arguments, the flash's arguments
            ('default', {}, ['flash', '--yes', '--if-needed', '--json']),
            ('image and digest', {'image': '/srv/u.bin', 'sha256': 'ab' * 32},
             ['flash', '--yes', '--image', '/srv/u.bin', '--sha256', 'ab' * 32, '--if-needed', '--json']),
            ('force', {'force': True}, ['flash', '--yes', '--json']),
            ('wait', {'wait_timeout': 60}, ['flash', '--yes', '--if-needed', '--wait', '60', '--json']),
            ('skip a busy desk: no wait', {'wait_timeout': 60, 'when_busy': 'skip'},
             ['flash', '--yes', '--if-needed', '--json']),
        ]
        for name, args, flash in cases:
            with self.subTest(name):
                desk = host(args, [answer(0, outcome('success', 0, True))])
                desk.run()
                self.assertEqual(desk.tool_arguments()[0], flash)
                self.assertEqual(desk.calls[0][0], 'ansible.builtin.command')

    def test_check_mode_only_reads(self):
        cases = [
            # name, module arguments, info's answer, failed, changed, skipped
            ('up to date', {}, answer(0, INFO), False, False, False),
            ('would be written', {}, answer(0, dict(INFO, mouse=dict(MOUSE, up_to_date=False))), False, True, False),
            ('no mouse', {}, answer(69, ABSENT_INFO), True, False, False),
            ('no mouse, skip', {'when_absent': 'skip'}, answer(69, ABSENT_INFO), False, False, True),
            ('busy, skip', {'when_busy': 'skip'}, answer(0, BUSY_INFO), False, False, True),
            ('busy, fail', {'when_busy': 'fail'}, answer(0, BUSY_INFO), True, False, False),
            ("another account's copy, skip", {'when_busy': 'skip'}, answer(75, OTHER_COPY), False, False, True),
        ]
        for name, args, info, failed, changed, skipped in cases:
            with self.subTest(name):
                desk = host(args, [info], check_mode=True, diff=True)
                result = desk.run()
                self.assertEqual([arguments[0] for arguments in desk.tool_arguments()], ['info'])
                self.assertEqual(bool(result.get('failed')), failed, result)
                self.assertEqual(result.get('changed'), changed, result)
                self.assertEqual(bool(result.get('skipped')), skipped, result)

    def test_time_limits_are_refused_before_the_tool_runs(self):
        cases = [
            # name, module arguments, async, timeout, refused
            ('async', {}, 3600, 0, True),
            ('timeout shorter than an update', {}, 0, 60, True),
            ('timeout shorter than an update and its wait', {'wait_timeout': 600}, 0, 700, True),
            ('timeout long enough', {'wait_timeout': 600}, 0, 900, False),
            ('no wait when busy desks are skipped', {'wait_timeout': 600, 'when_busy': 'skip'}, 0, 200, False),
        ]
        for name, args, async_val, timeout, refused in cases:
            with self.subTest(name):
                desk = host(args, [answer(0, outcome('success', 0, False))], async_val=async_val, timeout=timeout)
                if refused:
                    with self.assertRaises(AnsibleActionFail):
                        desk.run()
                    self.assertEqual(desk.calls, [])
                else:
                    self.assertFalse(desk.run().get('failed'))

    def test_info_reads_only_and_sets_the_fact(self):
        desk = host({'image': '/srv/u.bin'}, [answer(0, BUSY_INFO)], plugin=mouse_firmware_info.ActionModule)
        result = desk.run()
        self.assertEqual(desk.tool_arguments(), [['info', '--image', '/srv/u.bin', '--json']])
        self.assertFalse(result['changed'])
        facts = result['ansible_facts']['vyrn_mouse_firmware']
        self.assertEqual((facts['firmware']['version'], facts['busy'], facts['exit_code']), ('V303_1.05', True, 0))
        # The writing module's options are not the reading one's.
        with self.assertRaises(AnsibleActionFail):
            host({'force': True}, [], plugin=mouse_firmware_info.ActionModule).run()

    def test_fetch_logs(self):
        log = '/home/desk/.local/state/vyrn-updater/update-20260101-120000.log'
        dest = self.temporary_folder()
        desk = host({'fetch_logs': True, 'fetch_dest': dest},
                    [answer(0, outcome('success', 0, True, log_file=log)), answer(0, INFO),
                     {'content': 'bG9nIGxpbmUK', 'encoding': 'base64'}])
        result = desk.run()
        self.assertEqual(desk.calls[-1], ('ansible.builtin.slurp', {'src': log}))
        with open(os.path.join(dest, 'desk1', 'update-20260101-120000.log')) as f:
            self.assertEqual(f.read(), 'log line\n')
        self.assertEqual(result['fetched_log'], os.path.join(dest, 'desk1', 'update-20260101-120000.log'))
        # A log that cannot come: a warning, the update's result stays.
        desk = host({'fetch_logs': True, 'fetch_dest': dest},
                    [answer(0, outcome('success', 0, True, log_file=log)), answer(0, INFO),
                     {'failed': True, 'msg': 'file not found'}])
        result = desk.run()
        self.assertFalse(result.get('failed'))
        self.assertIn('file not found', result['warnings'][0])
        # Nowhere to keep it on the controller (a full disk, a file where the folder goes): the same.
        blocked = os.path.join(dest, 'a-file')
        open(blocked, 'w').close()
        desk = host({'fetch_logs': True, 'fetch_dest': blocked},
                    [answer(0, outcome('success', 0, True, log_file=log)), answer(0, INFO),
                     {'content': 'bG9nIGxpbmUK', 'encoding': 'base64'}])
        result = desk.run()
        self.assertEqual((result.get('failed'), result['changed']), (None, True), result)
        self.assertIn('could not be kept', result['warnings'][0])

    def temporary_folder(self):
        path = tempfile.mkdtemp(prefix='vyrn-unit-')
        self.addCleanup(shutil.rmtree, path, True)
        return path


class TestWindowsHost(unittest.TestCase):
    """Answers of the Windows build (vyrn-update.exe under Wine, recorded in
    recorded/), through win_command: CRLF lines, Windows paths, and a busy
    info that ends with 75 (the Windows copy does not answer for the mouse)."""

    def test_runs_through_win_command_quoted(self):
        executable = r'C:\Users\desk\AppData\Local\Programs\VYRN 303 Firmware Updater\vyrn-update.exe'
        desk = host({'executable': executable, 'image': r'C:\vyrn images\update.bin'},
                    [answer(0, outcome('success', 0, False))], windows=True)
        desk.run()
        module, args = desk.calls[0]
        self.assertEqual(module, 'ansible.windows.win_command')
        self.assertEqual(args['_raw_params'],
                         '"%s" flash --yes --image "C:\\vyrn images\\update.bin" --if-needed --json' % executable)
        self.assertEqual(host({}, [], windows=True).plugin.on_windows(), True)

    @unittest.skipUnless(os.path.isdir(RECORDED), 'no answers recorded from the Windows build')
    def test_recorded_answers(self):
        cases = [
            # name, module arguments, recorded answers in turn, failed, changed, skipped
            ('written', {}, ['flash-written', 'info-up-to-date'], False, True, False),
            ('up to date', {}, ['flash-up-to-date', 'info-up-to-date'], False, False, False),
            ('no mouse, skip', {'when_absent': 'skip'}, ['flash-no-mouse', 'info-no-mouse'], False, False, True),
            ('fails writing', {}, ['flash-fails-writing', 'info-up-to-date'], True, True, False),
            ('busy, skip', {'when_busy': 'skip'}, ['flash-busy'], False, False, True),
            ('busy, fail', {'when_busy': 'fail'}, ['flash-busy'], True, False, False),
            ('killed while writing', {}, [killed_while_writing(), 'info-up-to-date'], True, True, False),
        ]
        for name, args, answers, failed, changed, skipped in cases:
            with self.subTest(name):
                answers = [recorded(answer) if isinstance(answer, str) else answer for answer in answers]
                result = host(args, answers, windows=True).run()
                self.assertEqual(bool(result.get('failed')), failed, result)
                self.assertEqual(result.get('changed'), changed, result)
                self.assertEqual(bool(result.get('skipped')), skipped, result)
                self.assertEqual(result['busy'], name.startswith('busy'), result)
                if name == 'killed while writing':
                    self.assertEqual(result['next_step'], 'Run the update again: the mouse is repaired.')
                    self.assertRegex(result['log_file'], r'^C:/.*/update-\d{8}-\d{6}\.log$')

    @unittest.skipUnless(os.path.isdir(RECORDED), 'no answers recorded from the Windows build')
    def test_recorded_check_mode(self):
        cases = [
            # name, module arguments, info's recorded answer, failed, changed, skipped
            ('up to date', {}, 'info-up-to-date', False, False, False),
            ('no mouse, skip', {'when_absent': 'skip'}, 'info-no-mouse', False, False, True),
            ('busy, skip', {'when_busy': 'skip'}, 'info-busy', False, False, True),
            ('busy, wait', {}, 'info-busy', True, False, False),
        ]
        for name, args, info, failed, changed, skipped in cases:
            with self.subTest(name):
                result = host(args, [recorded(info)], windows=True, check_mode=True).run()
                self.assertEqual(bool(result.get('failed')), failed, result)
                self.assertEqual(result.get('changed'), changed, result)
                self.assertEqual(bool(result.get('skipped')), skipped, result)


def killed_while_writing():
    # The recorded update cut at its first block, as TerminateProcess leaves it: exit code 1.
    written = recorded('flash-written')
    kept = []
    for line in written['stdout'].splitlines(True):
        kept.append(line)
        if '"phase":"writing"' in line:
            break
    return {'rc': 1, 'stdout': ''.join(kept), 'stderr': ''}


if __name__ == '__main__':
    unittest.main()
