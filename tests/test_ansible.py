#!/usr/bin/env python3
"""The Ansible collection vyrn.firmware run by ansible-core as a user runs it:
the sample canary playbook against an inventory of local hosts, each with its
own simulated mouse kept in a state file, and the built vyrn-update.

Witnesses: the module's results per host (the tree callback), the play's
exit code, the mice's state files, and the simulated library's trace of
device calls (trace=1, returned by the module in stderr_lines).

Usage: test_ansible.py BIN_DIR COLLECTIONS_DIR
"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

BIN_DIR = ''
COLLECTIONS_DIR = ''
MODULE = 'plugins/modules/mouse_firmware.py'
PLAYBOOK = 'playbooks/canary_rollout.yml'
HOSTS = ['mouse1', 'mouse2', 'mouse3']
# The engine's own waits stay; the mouse answers at once.
QUICK_MOUSE = 'boot_delay_ms=0;restart_delay_ms=0;trace=1'
# The simulated library's trace lines start so; then the call.
TRACE_PREFIX = 'libdc: '
# Device calls that change the mouse.
WRITING_CALLS = ('dcReset(', 'dcEraseRom(', 'dcBornRom(', 'dcCheckRom(', 'dcFinishUpdateRom(', 'dcIDWrite(')
TOOL_VERSION = 'KTL-VRN-V1.0.0.0'


def collection_dir():
    return os.path.join(COLLECTIONS_DIR, 'ansible_collections', 'vyrn', 'firmware')


def sha256_of(path):
    with open(path, 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()


def device_calls(result):
    return [line[len(TRACE_PREFIX):] for line in result.get('stderr_lines', []) if line.startswith(TRACE_PREFIX)]


def writing_calls(result):
    return [call for call in device_calls(result) if call.startswith(WRITING_CALLS)]


def recap(output):
    """The PLAY RECAP's counts per host that ran: {'mouse1': {'ok': 1, 'changed': 1, 'failed': 0, ...}}."""
    found = {}
    for host, counts in re.findall(r'^(\S+)\s+:\s+(ok=.*)$', output, re.MULTILINE):
        found[host] = dict((key, int(value)) for key, value in re.findall(r'(\w+)=(\d+)', counts))
    return found


class fleet:
    """Hosts on this machine, each with its own mouse in a state file."""

    def __init__(self, root, name, extra_sim=None):
        self.root = os.path.join(root, name)
        os.makedirs(self.root)
        extra_sim = extra_sim or {}
        hosts = {}
        for host in HOSTS:
            sim = 'state=%s;%s' % (self.state_file(host), QUICK_MOUSE)
            if host in extra_sim:
                sim += ';' + extra_sim[host]
            hosts[host] = {'vyrn_environment': {'VYRN_SIM': sim}}
        inventory = {'vyrn_hosts': {'hosts': hosts, 'vars': {
            'ansible_connection': 'local',
            'ansible_python_interpreter': sys.executable,
            'vyrn_update_executable': os.path.join(BIN_DIR, 'vyrn-update'),
        }}}
        self.inventory = os.path.join(self.root, 'hosts.json')
        with open(self.inventory, 'w') as f:
            json.dump(inventory, f)

    def state_file(self, host):
        return os.path.join(self.root, host + '.state')

    def states(self):
        found = {}
        for host in HOSTS:
            if os.path.exists(self.state_file(host)):
                with open(self.state_file(host)) as f:
                    found[host] = f.read()
        return found

    def plug_in_mice(self, test):
        """Each mouse's state file, as the simulated library creates it on first use (info only reads)."""
        for host in HOSTS:
            environment = dict(os.environ, VYRN_SIM='state=%s;%s' % (self.state_file(host), QUICK_MOUSE))
            run = subprocess.run([os.path.join(BIN_DIR, 'vyrn-update'), 'info', '--json'], env=environment,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
            test.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def play(self, test, *options, extra_vars=None):
        """Runs the sample playbook; returns its exit code and the module's result per host that ran."""
        variables = {'vyrn_image': os.path.join(BIN_DIR, 'update.bin'),
                     'vyrn_image_sha256': sha256_of(os.path.join(BIN_DIR, 'update.bin'))}
        variables.update(extra_vars or {})
        return self.ansible(test, ['ansible-playbook', '-i', self.inventory, os.path.join(collection_dir(), PLAYBOOK),
                                   '-e', json.dumps(variables)] + list(options))

    def inspect(self, test, host):
        """The module's state=inspected on one host, ad hoc (its mouse set in the environment)."""
        arguments = 'state=inspected executable=%s' % os.path.join(BIN_DIR, 'vyrn-update')
        return self.ansible(test, ['ansible', host, '-i', self.inventory, '-m', 'vyrn.firmware.mouse_firmware',
                                   '-a', arguments],
                            {'VYRN_SIM': 'state=%s;%s' % (self.state_file(host), QUICK_MOUSE)})

    def ansible(self, test, command, extra_environment=None):
        tree = tempfile.mkdtemp(dir=self.root, prefix='tree-')
        environment = dict(os.environ, **(extra_environment or {}))
        environment.update({
            'ANSIBLE_CONFIG': os.path.join(self.root, 'no-ansible.cfg'),
            'ANSIBLE_COLLECTIONS_PATH': COLLECTIONS_DIR,
            'ANSIBLE_FORKS': '1',
            'ANSIBLE_CALLBACKS_ENABLED': 'tree',
            'ANSIBLE_CALLBACK_TREE_DIR': tree,
            'ANSIBLE_HOME': os.path.join(self.root, 'ansible-home'),
            'ANSIBLE_LOCAL_TEMP': os.path.join(self.root, 'ansible-local'),
            'ANSIBLE_REMOTE_TEMP': os.path.join(self.root, 'ansible-remote'),
            'ANSIBLE_RETRY_FILES_ENABLED': 'false',
            'ANSIBLE_NOCOLOR': '1',
            'ANSIBLE_LOAD_CALLBACK_PLUGINS': 'true',
            'XDG_STATE_HOME': os.path.join(self.root, 'logs'),
        })
        run = subprocess.run(command, env=environment, cwd=self.root, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, universal_newlines=True)
        results = {}
        for host in os.listdir(tree):
            with open(os.path.join(tree, host)) as f:
                results[host] = json.load(f)
        test.last_output = run.stdout
        return run.returncode, results


class test_ansible(unittest.TestCase):
    last_output = ''

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix='test-ansible-')

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def explain(self):
        return '\n--- ansible-playbook said:\n' + self.last_output

    def test_rollout_changes_every_mouse_once(self):
        hosts = fleet(self.dir, 'rollout')
        code, first = hosts.play(self)
        self.assertEqual(code, 0, self.explain())
        self.assertEqual(sorted(first), HOSTS, self.explain())
        self.assertEqual(dict((host, counts['changed']) for host, counts in recap(self.last_output).items()),
                         dict((host, 1) for host in HOSTS), self.explain())
        for host, result in first.items():
            with self.subTest(run='first', host=host):
                self.assertTrue(result['changed'])
                self.assertEqual((result['outcome'], result['exit_code']), ('success', 0))
                self.assertEqual(result['mouse']['version'], TOOL_VERSION)
                self.assertTrue(result['mouse']['up_to_date'])
                self.assertTrue(os.path.isfile(result['log_file']), result['log_file'])
                self.assertIn('dcBornRom(', ''.join(writing_calls(result)))
        written = hosts.states()
        # Each host wrote its own mouse: every identity got its own GUID.
        self.assertEqual(len(set(written.values())), len(HOSTS))

        code, second = hosts.play(self)
        self.assertEqual(code, 0, self.explain())
        self.assertEqual(sorted(second), HOSTS, self.explain())
        self.assertEqual(dict((host, counts['changed']) for host, counts in recap(self.last_output).items()),
                         dict((host, 0) for host in HOSTS), self.explain())
        for host, result in second.items():
            with self.subTest(run='second', host=host):
                self.assertFalse(result['changed'])
                self.assertEqual((result['outcome'], result['exit_code'], result['log_file']), ('success', 0, ''))
                self.assertEqual(writing_calls(result), [])
                self.assertEqual(result['mouse']['identity'], first[host]['mouse']['identity'])
        self.assertEqual(hosts.states(), written)

        # The inventory's view: facts from reading only.
        code, inspected = hosts.inspect(self, 'mouse2')
        self.assertEqual(code, 0, self.explain())
        facts = inspected['mouse2']['ansible_facts']['vyrn_mouse_firmware']
        self.assertEqual(facts['mouse']['identity'], first['mouse2']['mouse']['identity'])
        self.assertTrue(facts['mouse']['up_to_date'])
        self.assertEqual(facts['exit_code'], 0)
        self.assertFalse(inspected['mouse2']['changed'])
        self.assertEqual(writing_calls(inspected['mouse2']), [])

    def test_force_updates_a_mouse_that_is_up_to_date(self):
        hosts = fleet(self.dir, 'force')
        code, first = hosts.play(self, '--limit', 'mouse1')
        self.assertEqual(code, 0, self.explain())
        self.assertTrue(first['mouse1']['mouse']['up_to_date'], self.explain())
        code, forced = hosts.play(self, '--limit', 'mouse1', extra_vars={'vyrn_force': True})
        self.assertEqual(code, 0, self.explain())
        self.assertTrue(forced['mouse1']['changed'])
        self.assertIn('dcBornRom(', ''.join(writing_calls(forced['mouse1'])))
        self.assertNotEqual(forced['mouse1']['mouse']['identity'], first['mouse1']['mouse']['identity'])

    def test_check_mode_changes_no_mouse(self):
        hosts = fleet(self.dir, 'check')
        hosts.plug_in_mice(self)
        before = hosts.states()
        code, results = hosts.play(self, '--check')
        self.assertEqual(code, 0, self.explain())
        self.assertEqual(sorted(results), HOSTS, self.explain())
        for host, result in results.items():
            with self.subTest(host=host):
                # Would change, and the trace shows it only read.
                self.assertTrue(result['changed'])
                self.assertFalse(result['mouse']['up_to_date'])
                self.assertEqual(writing_calls(result), [])
                self.assertIn('dcAsk(', '\n'.join(device_calls(result)))
        self.assertEqual(hosts.states(), before)

    def test_failing_canary_stops_the_rollout(self):
        cases = [
            # name, the canary's extra mouse setting, extra variables, what the reason names
            ('mouse fails writing', 'fail=dcBornRom@3', {}, 'block 3 of'),
            ('image with another digest', '', {'vyrn_image_sha256': '0' * 64}, '0' * 64),
        ]
        for name, canary_sim, extra_vars, reason in cases:
            with self.subTest(name):
                hosts = fleet(self.dir, name.replace(' ', '-'), {'mouse1': canary_sim} if canary_sim else None)
                hosts.plug_in_mice(self)
                before = hosts.states()
                code, results = hosts.play(self, extra_vars=extra_vars)
                self.assertNotEqual(code, 0, self.explain())
                # Only the canary ran; the other mice were never reached.
                self.assertEqual(sorted(results), ['mouse1'], self.explain())
                self.assertEqual(sorted(recap(self.last_output)), ['mouse1'], self.explain())
                self.assertEqual(recap(self.last_output)['mouse1']['failed'], 1, self.explain())
                canary = results['mouse1']
                self.assertIn(reason, canary['msg'])
                self.assertEqual(canary['msg'], canary['reason'])
                self.assertIn('NO MORE HOSTS LEFT', self.last_output)
                after = hosts.states()
                for host in HOSTS[1:]:
                    self.assertEqual(after[host], before[host], host)
                if canary_sim:
                    self.assertEqual((canary['outcome'], canary['exit_code']), ('device_failed', 74))
                    self.assertTrue(canary['changed'])
                    self.assertTrue(os.path.isfile(canary['log_file']))
                else:
                    # Refused before any device call: the trace has none.
                    self.assertEqual(canary['exit_code'], 65)
                    self.assertIn(sha256_of(os.path.join(BIN_DIR, 'update.bin')), canary['msg'])
                    self.assertFalse(canary['changed'])
                    self.assertEqual(after['mouse1'], before['mouse1'])

    def test_module_documentation_and_syntax(self):
        module = os.path.join(collection_dir(), MODULE)
        compiled = subprocess.run([sys.executable, '-m', 'py_compile', module], stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, universal_newlines=True,
                                  env=dict(os.environ, PYTHONPYCACHEPREFIX=os.path.join(self.dir, 'pycache')))
        self.assertEqual(compiled.returncode, 0, compiled.stdout)

        environment = dict(os.environ, ANSIBLE_COLLECTIONS_PATH=COLLECTIONS_DIR,
                           ANSIBLE_CONFIG=os.path.join(self.dir, 'no-ansible.cfg'),
                           ANSIBLE_HOME=os.path.join(self.dir, 'ansible-home'),
                           ANSIBLE_LOCAL_TEMP=os.path.join(self.dir, 'ansible-local'))
        doc = subprocess.run(['ansible-doc', '--json', 'vyrn.firmware.mouse_firmware'], env=environment,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
        self.assertEqual(doc.returncode, 0, doc.stderr)
        rendered = json.loads(doc.stdout)['vyrn.firmware.mouse_firmware']
        self.assertEqual(sorted(rendered['doc']['options']), ['executable', 'force', 'image', 'sha256', 'state'])
        self.assertEqual(rendered['doc']['options']['state']['choices'], ['updated', 'inspected'])
        for returned in ('changed', 'mouse', 'outcome', 'reason', 'exit_code', 'log_file'):
            self.assertIn(returned, rendered['return'])
        self.assertIn('vyrn.firmware.mouse_firmware:', rendered['examples'])
        text = subprocess.run(['ansible-doc', 'vyrn.firmware.mouse_firmware'], env=environment,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
        self.assertEqual(text.returncode, 0, text.stderr)
        self.assertIn('RETURN VALUES', text.stdout)


def load_tests(loader, standard_tests, pattern):
    """With VYRN_TEST_PART=k/n, CTest runs this file as n tests at once: part k
    takes every n-th test in name order, so every test runs in exactly one part."""
    names = loader.getTestCaseNames(test_ansible)
    try:
        part, parts = (int(field) for field in os.environ.get('VYRN_TEST_PART', '').split('/'))
        if not 1 <= part <= parts:
            raise ValueError
    except ValueError:
        part, parts = 1, 1
    return unittest.TestSuite(test_ansible(name) for name in names[part - 1::parts])


if __name__ == '__main__':
    BIN_DIR, COLLECTIONS_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
