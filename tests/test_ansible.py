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
# The rollout's fleet: one more host, whose mouse is away.
FLEET = HOSTS + ['mouse4']
# The engine's own waits stay; the mouse answers at once.
QUICK_MOUSE = 'boot_delay_ms=0;restart_delay_ms=0;trace=1'
# The simulated library's trace lines start so; then the call.
TRACE_PREFIX = 'libdc: '
# Device calls that change the mouse.
WRITING_CALLS = ('dcReset(', 'dcEraseRom(', 'dcBornRom(', 'dcCheckRom(', 'dcFinishUpdateRom(', 'dcIDWrite(')
TOOL_VERSION = 'KTL-VRN-V1.0.0.0'
# Where update.bin keeps the ROM and its length.
ROM_OFFSET = 264
ROM_LENGTH_OFFSET = 66113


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

    def __init__(self, root, name, extra_sim=None, hosts_here=None):
        self.root = os.path.join(root, name)
        os.makedirs(self.root)
        extra_sim = extra_sim or {}
        self.hosts = hosts_here or HOSTS
        hosts = {}
        for host in self.hosts:
            sim = 'state=%s;%s' % (self.state_file(host), QUICK_MOUSE)
            if host in extra_sim:
                sim += ';' + extra_sim[host]
            # Each host its own machine, as a real fleet is: a one-copy guard of its own.
            hosts[host] = {'vyrn_environment': {'VYRN_SIM': sim, 'VYRN_INSTANCE_NAME': '%s-%s' % (
                os.environ.get('VYRN_INSTANCE_NAME', 'vyrn-test-ansible'), host)}}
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
        for host in self.hosts:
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

    def rom_starts_with_image(self, host, image):
        """The witness of what a mouse holds: its ROM in the state file begins with the image's ROM."""
        with open(image, 'rb') as f:
            data = f.read()
        rom_length = int.from_bytes(data[ROM_LENGTH_OFFSET:ROM_LENGTH_OFFSET + 8], 'little')
        with open(self.state_file(host)) as f:
            rom = [line[len('rom='):] for line in f.read().splitlines() if line.startswith('rom=')][0]
        return rom.lower().startswith(data[ROM_OFFSET:ROM_OFFSET + rom_length].hex())

    def play(self, test, *options, extra_vars=None, image=None, forks=1):
        """Runs the sample playbook; returns its exit code and the module's result per host that ran."""
        image = image or os.path.join(BIN_DIR, 'update.bin')
        variables = {'vyrn_image': image, 'vyrn_image_sha256': sha256_of(image)}
        variables.update(extra_vars or {})
        return self.ansible(test, ['ansible-playbook', '-i', self.inventory, os.path.join(collection_dir(), PLAYBOOK),
                                   '-e', json.dumps(variables)] + list(options), forks=forks)

    def inspect(self, test, host):
        """The module's state=inspected on one host, ad hoc (its mouse set in the environment)."""
        arguments = 'state=inspected executable=%s' % os.path.join(BIN_DIR, 'vyrn-update')
        return self.ansible(test, ['ansible', host, '-i', self.inventory, '-m', 'vyrn.firmware.mouse_firmware',
                                   '-a', arguments],
                            {'VYRN_SIM': 'state=%s;%s' % (self.state_file(host), QUICK_MOUSE)})

    def ansible(self, test, command, extra_environment=None, forks=1):
        tree = tempfile.mkdtemp(dir=self.root, prefix='tree-')
        environment = dict(os.environ, **(extra_environment or {}))
        environment.update({
            'ANSIBLE_CONFIG': os.path.join(self.root, 'no-ansible.cfg'),
            'ANSIBLE_COLLECTIONS_PATH': COLLECTIONS_DIR,
            'ANSIBLE_FORKS': str(forks),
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

    def new_image(self):
        path = os.path.join(self.dir, 'v106.bin')
        made = subprocess.run([os.path.join(BIN_DIR, 'vyrn-image'), '-o', path, '--rom-size', '65536', '--seed', '306',
                               '--version', 'V303_1.06'], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              universal_newlines=True)
        self.assertEqual(made.returncode, 0, made.stdout)
        return path

    def test_rollout_writes_each_new_image_once_and_skips_an_absent_mouse(self):
        # Four hosts at once (forks 4), one without its mouse.
        hosts = fleet(self.dir, 'rollout', {'mouse4': 'mice=0'}, FLEET)
        sample = os.path.join(BIN_DIR, 'update.bin')
        newer = self.new_image()
        present = HOSTS
        written = {}
        for run, image, changed in (('sample', sample, True), ('newer', newer, True), ('newer again', newer, False)):
            code, results = hosts.play(self, '--diff', image=image, forks=4)
            self.assertEqual(code, 0, self.explain())
            self.assertEqual(sorted(results), FLEET, self.explain())
            counts = recap(self.last_output)
            self.assertEqual(dict((host, counts[host]['changed']) for host in present),
                             dict((host, int(changed)) for host in present), run + self.explain())
            absent = results['mouse4']
            with self.subTest(run=run, host='mouse4'):
                self.assertEqual(counts['mouse4']['failed'], 0, self.explain())
                self.assertFalse(absent['changed'])
                self.assertIn('no mouse', absent['msg'])
                self.assertEqual(writing_calls(absent), [])
            for host in present:
                result = results[host]
                with self.subTest(run=run, host=host):
                    self.assertEqual(result['changed'], changed)
                    self.assertEqual((result['outcome'], result['exit_code'], result['next_step']), ('success', 0, ''))
                    self.assertTrue(result['mouse']['up_to_date'])
                    self.assertTrue(result['simulated'])
                    self.assertEqual(result['firmware']['version'], 'V303_1.06' if image == newer else 'V303_1.05')
                    self.assertEqual(bool(writing_calls(result)), changed)
                    self.assertTrue(hosts.rom_starts_with_image(host, image))
                    if changed:
                        self.assertTrue(os.path.isfile(result['log_file']), result['log_file'])
            # --diff: the firmware before and after, as the play prints it.
            before, after = (('firmware: V303_1.05', 'firmware: V303_1.06') if image == newer else
                             ('firmware: not known to this computer', 'firmware: V303_1.05'))
            self.assertEqual(('\n-' + before in self.last_output, '\n+' + after in self.last_output),
                             (changed, changed), run + self.explain())
            if changed:
                # Each host wrote its own mouse: every identity got its own GUID.
                identities = set(results[host]['mouse']['identity'] for host in present)
                self.assertEqual(len(identities), len(present))
                written = hosts.states()
            else:
                self.assertEqual(hosts.states(), written)

        # The inventory's view: facts from reading only.
        code, inspected = hosts.inspect(self, 'mouse2')
        self.assertEqual(code, 0, self.explain())
        facts = inspected['mouse2']['ansible_facts']['vyrn_mouse_firmware']
        self.assertTrue(facts['mouse']['simulated'])
        self.assertEqual(facts['firmware']['version'], 'V303_1.06')
        # The sample image is what inspected compares with: the mouse holds the newer one.
        self.assertFalse(facts['mouse']['up_to_date'])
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
                self.assertIn(canary['reason'], canary['msg'])
                # In plain words: the reason and what to do, never the window's status text.
                if canary['next_step']:
                    self.assertIn('Next step: ' + canary['next_step'], canary['msg'])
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

    def test_a_flash_without_outcome_fails(self):
        # Stand-ins for vyrn-update: the flash ends without its outcome line,
        # then info shows the mouse as it is.
        info = {'event': 'info', 'schema': 2, 'exit_code': 0, 'tool': {'identity_prefix': 'KTL-VRN-', 'version': ''},
                'image': {'path': 'update.bin', 'writable': True, 'problem': ''},
                'mouse': {'state': 'normal', 'library': 'libdc.so', 'library_loaded': True, 'simulated': True,
                          'listed': 1, 'bootloader': False, 'up_to_date': False, 'firmware': {'known': False}}}
        in_bootloader = dict(info, mouse=dict(info['mouse'], state='bootloader', listed=0, bootloader=True))
        cases = [
            # name, what the flash does, what info then reports, changed
            ('ends with 0 and says nothing', 'exit 0', info, False),
            ('killed while it writes', 'kill -KILL $$', info, True),
            ('leaves the mouse in its bootloader', 'exit 0', in_bootloader, True),
        ]
        hosts = fleet(self.dir, 'no-outcome')
        for name, flash, report, changed in cases:
            with self.subTest(name):
                tool = os.path.join(hosts.root, name.replace(' ', '-'))
                with open(tool, 'w') as f:
                    f.write('#!/bin/sh\ncase "$1" in\n  flash) %s ;;\n  info) echo \'%s\' ;;\nesac\n'
                            % (flash, json.dumps(report)))
                os.chmod(tool, 0o755)
                code, results = hosts.ansible(self, ['ansible', 'mouse1', '-i', hosts.inventory, '-m',
                                                     'vyrn.firmware.mouse_firmware', '-a', 'executable=' + tool])
                self.assertNotEqual(code, 0, self.explain())
                self.assertIn('mouse1 | FAILED!', self.last_output)
                result = results['mouse1']
                self.assertEqual(result['changed'], changed, result)
                self.assertIn('without an outcome', result['msg'])

    def test_collection_follows_the_conventions(self):
        # ansible-lint's production profile, validate-modules as far as it runs
        # without a network, and the collection's own unit tests; on a copy, so
        # that nothing of the repository around it is linted.
        root = os.path.join(self.dir, 'collections')
        shutil.copytree(COLLECTIONS_DIR, root, ignore=shutil.ignore_patterns('__pycache__', 'output'))
        collection = os.path.join(root, 'ansible_collections', 'vyrn', 'firmware')
        environment = dict(os.environ, ANSIBLE_COLLECTIONS_PATH=root, HOME=os.path.join(self.dir, 'home'),
                           ANSIBLE_CONFIG=os.path.join(self.dir, 'no-ansible.cfg'), NO_COLOR='1')
        files = ['galaxy.yml', 'meta/runtime.yml', PLAYBOOK, 'tests/integration/targets/mouse_firmware/tasks/main.yml',
                 MODULE]
        lint = subprocess.run(['ansible-lint', '--offline', '-p', '--profile', 'production'] + files, cwd=collection,
                              env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              universal_newlines=True)
        self.assertEqual(lint.returncode, 0, lint.stdout)

        # The Python that ansible-test runs with has what validate-modules imports (python3-voluptuous).
        with open(shutil.which('ansible-test')) as f:
            python = f.readline()[2:].strip()
        package = subprocess.run([python, '-c', 'import ansible_test, os; print(os.path.dirname(ansible_test.__file__))'],
                                 stdout=subprocess.PIPE, universal_newlines=True, check=True).stdout.strip()
        validator = os.path.join(package, '_util', 'controller', 'sanity', 'validate-modules')
        validate = subprocess.run([python, os.path.join(validator, 'validate.py'), '--format', 'json', '--arg-spec',
                                   '--collection', 'ansible_collections/vyrn/firmware', MODULE], cwd=collection,
                                  env=dict(environment, PYTHONPATH=validator), stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, universal_newlines=True)
        self.assertEqual(validate.stderr, '')
        with open(os.path.join(collection, 'tests', 'sanity', 'ignore-2.14.txt')) as f:
            ignored = set(line.split('#')[0].split()[1].split(':', 1)[1] for line in f if line.strip())
        found = [error for errors in json.loads(validate.stdout or '{}').values() for error in errors.get('errors', [])
                 if error['code'] not in ignored]
        self.assertEqual(found, [])

        unit = subprocess.run([python, '-m', 'unittest', 'discover', '-s', os.path.join(collection, 'tests', 'unit'),
                               '-t', root], cwd=root, env=dict(environment, PYTHONPATH=root), stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, universal_newlines=True)
        self.assertEqual(unit.returncode, 0, unit.stdout)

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
        self.assertEqual(sorted(rendered['doc']['options']),
                         ['executable', 'force', 'image', 'sha256', 'state', 'wait_timeout', 'when_absent'])
        self.assertEqual(sorted(rendered['doc']['attributes']), ['check_mode', 'diff_mode', 'platform'])
        self.assertEqual(rendered['doc']['options']['state']['choices'], ['updated', 'inspected'])
        for returned in ('changed', 'mouse', 'outcome', 'reason', 'next_step', 'exit_code', 'log_file', 'firmware',
                         'simulated'):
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
