#!/usr/bin/env python3
"""The Ansible collection vyrn.firmware run by ansible-core as a user runs it:
the sample canary playbook against an inventory of local hosts, each with its
own simulated mouse kept in a state file, and the built vyrn-update.

Witnesses: the module's results per host (tests/ansible_callbacks), the play's
exit code, the mice's state files, and the simulated library's trace of
device calls (trace=1, returned by the module in stderr_lines).

Usage: test_ansible.py BIN_DIR COLLECTIONS_DIR
"""

import csv
import hashlib
import json
import os
import re
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SSHD = '/usr/sbin/sshd'
# Namespaces are named after the test process that made them: vyrn-test-<pid>-<tag>-<host index>.
NAMESPACE_PREFIX = 'vyrn-test-'
# How long a test waits for a window to hold the mouse, and how long one stays open.
BUSY_TRIES = 100
BUSY_PAUSE = 0.1
WINDOW_OPEN_SECONDS = 4
KILL_POLL = 0.05
SSHD_START_TRIES = 50
SSHD_START_PAUSE = 0.1
NAMESPACES_MISSING = ''
BIN_DIR = ''
COLLECTIONS_DIR = ''
CALLBACKS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'ansible_callbacks')
MODULE = 'plugins/modules/mouse_firmware.py'
MODULES = [MODULE, 'plugins/modules/mouse_firmware_info.py']
PLAYBOOK = 'playbooks/canary_rollout.yml'
REPORT_PLAYBOOK = 'playbooks/firmware_report.yml'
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
        self.environment = {}
        for host in self.hosts:
            sim = 'state=%s;%s' % (self.state_file(host), QUICK_MOUSE)
            if host in extra_sim:
                sim += ';' + extra_sim[host]
            # Each host its own machine, as a real fleet is: a one-copy guard and a state folder of its own.
            self.environment[host] = {'VYRN_SIM': sim, 'XDG_STATE_HOME': os.path.join(self.root, host, 'state'),
                                      'VYRN_INSTANCE_NAME': '%s-%s' % (
                                          os.environ.get('VYRN_INSTANCE_NAME', 'vyrn-test-ansible'), host)}
            hosts[host] = {'vyrn_environment': self.environment[host]}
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

    def run_on(self, host, command, check=True):
        """A command on the host, as a person at it runs it."""
        return subprocess.run(command, env=dict(os.environ, **self.environment[host]), stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True, check=check)

    def start_on(self, host, command, extra_environment=None):
        """A program on the host's desk, with its settings, as the one at the desk starts it."""
        environment = dict(os.environ, **self.environment[host])
        environment.update(extra_environment or {})
        return subprocess.Popen(self.desk_prefix(host) + command, env=environment, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def desk_prefix(self, host):
        return []

    def pids_of(self, host, name):
        """The processes called name that run with the host's settings."""
        mark = ('VYRN_INSTANCE_NAME=%s' % self.environment[host]['VYRN_INSTANCE_NAME']).encode()
        found = []
        for pid in self.candidate_pids(host):
            try:
                with open('/proc/%s/comm' % pid) as f:
                    if f.read().strip() != name:
                        continue
                with open('/proc/%s/environ' % pid, 'rb') as f:
                    if mark in f.read().split(b'\0'):
                        found.append(int(pid))
            except OSError:
                pass
        return found

    def candidate_pids(self, host):
        return [entry for entry in os.listdir('/proc') if entry.isdigit()]

    def states(self):
        found = {}
        for host in self.hosts:
            if os.path.exists(self.state_file(host)):
                with open(self.state_file(host)) as f:
                    found[host] = f.read()
        return found

    def plug_in_mice(self, test):
        """Each mouse's state file, as the simulated library creates it on first use (info only reads)."""
        for host in self.hosts:
            run = self.run_on(host, [os.path.join(BIN_DIR, 'vyrn-update'), 'info', '--json'], check=False)
            test.assertIn(run.returncode, (0, 69), run.stdout)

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

    def connection_environment(self):
        return {'ANSIBLE_REMOTE_TEMP': os.path.join(self.root, 'ansible-remote')}

    def ansible(self, test, command, extra_environment=None, forks=1):
        results_dir = tempfile.mkdtemp(dir=self.root, prefix='results-')
        environment = dict(os.environ, **(extra_environment or {}))
        environment.update(self.connection_environment())
        environment.update({
            'ANSIBLE_CONFIG': os.path.join(self.root, 'no-ansible.cfg'),
            'ANSIBLE_COLLECTIONS_PATH': COLLECTIONS_DIR,
            'ANSIBLE_FORKS': str(forks),
            'ANSIBLE_CALLBACKS_ENABLED': 'vyrn_results',
            'ANSIBLE_CALLBACK_PLUGINS': CALLBACKS_DIR,
            'VYRN_RESULTS_DIR': results_dir,
            'ANSIBLE_HOME': os.path.join(self.root, 'ansible-home'),
            'ANSIBLE_LOCAL_TEMP': os.path.join(self.root, 'ansible-local'),
            'ANSIBLE_RETRY_FILES_ENABLED': 'false',
            'ANSIBLE_NOCOLOR': '1',
            'ANSIBLE_LOAD_CALLBACK_PLUGINS': 'true',
            'XDG_STATE_HOME': os.path.join(self.root, 'logs'),
        })
        # Never the test's own stdin: ansible-playbook refuses a non-blocking one.
        run = subprocess.run(command, env=environment, cwd=self.root, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
        results = {}
        for host in os.listdir(results_dir):
            with open(os.path.join(results_dir, host)) as f:
                results[host] = json.load(f)
        test.last_output = run.stdout
        return run.returncode, results


def namespaces_missing():
    """Why hosts in network namespaces with their own sshd cannot be made here; empty when they can."""
    if os.environ.get('VYRN_TEST_LOCAL_HOSTS'):
        return 'VYRN_TEST_LOCAL_HOSTS is set'
    if os.geteuid() != 0:
        return 'not root'
    for program in ('ip', 'ssh', 'ssh-keygen'):
        if not shutil.which(program):
            return program + ' is missing'
    if not os.access(SSHD, os.X_OK):
        return SSHD + ' is missing (openssh-server)'
    name = 'vyrn-probe-%d' % os.getpid()
    made = subprocess.run(['ip', 'netns', 'add', name], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          universal_newlines=True)
    if made.returncode != 0:
        return 'ip netns add: ' + made.stdout.strip()
    subprocess.run(['ip', 'netns', 'del', name])
    return ''


class ssh_fleet(fleet):
    """Hosts as a fleet has them: each in a network namespace of its own, reached
    over a veth pair by SSH, its own sshd, home, state folder, one-copy guard and
    simulated mouse (sshd's SetEnv gives each session its host's settings)."""

    def __init__(self, test, root, name, extra_sim=None, hosts_here=None):
        self.root = os.path.join(root, name)
        os.makedirs(self.root)
        self.hosts = hosts_here or HOSTS
        extra_sim = extra_sim or {}
        # Names and addresses of this fleet's own, so that fleets of parallel runs never meet.
        tag = '%04x' % random.randrange(0x10000)
        subnet = (random.randrange(64, 128), random.randrange(256))
        self.namespaces = {}
        self.sshd = {}
        remove_stale_namespaces()
        keys = os.path.join(self.root, 'keys')
        os.makedirs(keys)
        self.key = os.path.join(keys, 'id')
        subprocess.run(['ssh-keygen', '-q', '-t', 'ed25519', '-N', '', '-f', self.key], check=True)
        shutil.copy(self.key + '.pub', os.path.join(keys, 'authorized_keys'))
        self.known_hosts = os.path.join(keys, 'known_hosts')
        self.control_dir = os.path.join(self.root, 'cp')
        os.makedirs(self.control_dir)
        os.makedirs('/run/sshd', exist_ok=True)
        hosts = {}
        self.environment = {}
        test.addCleanup(self.close)
        for index, host in enumerate(self.hosts):
            namespace = '%s%d-%s-%d' % (NAMESPACE_PREFIX, os.getpid(), tag, index)
            outside, inside = 'vy%s%do' % (tag, index), 'vy%s%di' % (tag, index)
            here, there = '10.%d.%d.%d' % (subnet + (4 * index + 1,)), '10.%d.%d.%d' % (subnet + (4 * index + 2,))
            for command in (['ip', 'netns', 'add', namespace],
                            ['ip', 'link', 'add', outside, 'type', 'veth', 'peer', 'name', inside, 'netns', namespace],
                            ['ip', 'addr', 'add', here, 'peer', there, 'dev', outside],
                            ['ip', 'link', 'set', outside, 'up'],
                            ['ip', 'netns', 'exec', namespace, 'ip', 'addr', 'add', there, 'peer', here, 'dev', inside],
                            ['ip', 'netns', 'exec', namespace, 'ip', 'link', 'set', inside, 'up'],
                            ['ip', 'netns', 'exec', namespace, 'ip', 'link', 'set', 'lo', 'up']):
                subprocess.run(command, check=True)
                if command[:3] == ['ip', 'netns', 'add']:
                    self.namespaces[host] = namespace
            folder = os.path.join(self.root, host)
            for sub in ('home', 'state'):
                os.makedirs(os.path.join(folder, sub))
            sim = 'state=%s;%s' % (self.state_file(host), QUICK_MOUSE)
            if host in extra_sim:
                sim += ';' + extra_sim[host]
            self.environment[host] = {
                'HOME': os.path.join(folder, 'home'), 'XDG_STATE_HOME': os.path.join(folder, 'state'), 'VYRN_SIM': sim,
                'VYRN_INSTANCE_NAME': '%s-%s' % (os.environ.get('VYRN_INSTANCE_NAME', 'vyrn-test-ansible'), host)}
            for name in ('DBUS_SYSTEM_BUS_ADDRESS', 'ASAN_OPTIONS', 'LSAN_OPTIONS', 'UBSAN_OPTIONS'):
                if os.environ.get(name):
                    self.environment[host][name] = os.environ[name]
            host_key = os.path.join(folder, 'host_key')
            subprocess.run(['ssh-keygen', '-q', '-t', 'ed25519', '-N', '', '-f', host_key], check=True)
            config = os.path.join(folder, 'sshd_config')
            with open(config, 'w') as f:
                f.write('ListenAddress %s\nHostKey %s\nPidFile %s\nAuthorizedKeysFile %s\nStrictModes no\n'
                        'PermitRootLogin prohibit-password\nPasswordAuthentication no\n'
                        'KbdInteractiveAuthentication no\nUsePAM no\nMaxStartups 100\nSetEnv %s\n'
                        % (there, host_key, os.path.join(folder, 'sshd.pid'), os.path.join(keys, 'authorized_keys'),
                           ' '.join('%s=%s' % item for item in sorted(self.environment[host].items()))))
            with open(os.path.join(folder, 'sshd.log'), 'w') as log:
                self.sshd[host] = subprocess.Popen(['ip', 'netns', 'exec', namespace, SSHD, '-D', '-e', '-f', config],
                                                   stdout=subprocess.DEVNULL, stderr=log)
            with open(host_key + '.pub') as f:
                with open(self.known_hosts, 'a') as known:
                    known.write('%s %s\n' % (there, ' '.join(f.read().split()[:2])))
            hosts[host] = {'ansible_host': there}
        inventory = {'vyrn_hosts': {'hosts': hosts, 'vars': {
            'ansible_connection': 'ssh',
            'ansible_user': 'root',
            'ansible_ssh_private_key_file': self.key,
            'ansible_ssh_common_args': '-o UserKnownHostsFile=%s -o StrictHostKeyChecking=yes -o BatchMode=yes'
                                       % self.known_hosts,
            'ansible_python_interpreter': '/usr/bin/python3',
            'vyrn_update_executable': os.path.join(BIN_DIR, 'vyrn-update'),
        }}}
        self.inventory = os.path.join(self.root, 'hosts.json')
        with open(self.inventory, 'w') as f:
            json.dump(inventory, f)
        for host in self.hosts:
            self.wait_for_sshd(test, host)

    def wait_for_sshd(self, test, host):
        for _ in range(SSHD_START_TRIES):
            if self.run_on(host, ['true'], check=False).returncode == 0:
                return
            time.sleep(SSHD_START_PAUSE)
        test.fail('the sshd of %s did not answer' % host)

    def connection_environment(self):
        return {'ANSIBLE_SSH_CONTROL_PATH_DIR': self.control_dir}

    def run_on(self, host, command, check=True):
        """A command on the host over SSH, as a person logged in there runs it."""
        with open(self.inventory) as f:
            inventory = json.load(f)['vyrn_hosts']['hosts']
        return subprocess.run(['ssh', '-i', self.key, '-o', 'UserKnownHostsFile=' + self.known_hosts, '-o',
                               'BatchMode=yes', 'root@' + inventory[host]['ansible_host']] + command,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              universal_newlines=True, check=check)

    def desk_prefix(self, host):
        return ['ip', 'netns', 'exec', self.namespaces[host]]

    def candidate_pids(self, host):
        return subprocess.run(['ip', 'netns', 'pids', self.namespaces[host]], stdout=subprocess.PIPE,
                              universal_newlines=True).stdout.split()

    def close(self):
        for host, namespace in self.namespaces.items():
            remove_namespace(namespace)
            if host in self.sshd:
                self.sshd[host].wait()
        self.namespaces = {}


def remove_namespace(namespace):
    # Its sshd and whatever runs there go with it; its veth pair too.
    for pid in subprocess.run(['ip', 'netns', 'pids', namespace], stdout=subprocess.PIPE,
                              universal_newlines=True).stdout.split():
        try:
            os.kill(int(pid), signal.SIGKILL)
        except OSError:
            pass
    subprocess.run(['ip', 'netns', 'del', namespace])


def remove_stale_namespaces():
    """The hosts of a test process that was killed (a CTest time-out) before it could remove them."""
    for name in subprocess.run(['ip', 'netns', 'list'], stdout=subprocess.PIPE,
                               universal_newlines=True).stdout.split():
        if not name.startswith(NAMESPACE_PREFIX):
            continue
        owner = name[len(NAMESPACE_PREFIX):].split('-', 1)[0]
        if owner.isdigit() and not os.path.exists('/proc/' + owner):
            remove_namespace(name)


def ssh_or_local_fleet(test, root, name, extra_sim=None, hosts_here=None):
    """Hosts over SSH in namespaces; on a machine without them, local ones (said on stderr)."""
    if not NAMESPACES_MISSING:
        return ssh_fleet(test, root, name, extra_sim, hosts_here)
    sys.stderr.write('%s: local hosts, not SSH ones: %s\n' % (test.id(), NAMESPACES_MISSING))
    return fleet(root, name, extra_sim, hosts_here)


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
        hosts = ssh_or_local_fleet(self, self.dir, 'rollout', {'mouse4': 'mice=0'}, FLEET)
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
                self.assertGreaterEqual(counts['mouse4']['skipped'], 1, self.explain())
                self.assertTrue(absent['skipped'])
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
        hosts = ssh_or_local_fleet(self, self.dir, 'force')
        code, first = hosts.play(self, '--limit', 'mouse1')
        self.assertEqual(code, 0, self.explain())
        self.assertTrue(first['mouse1']['mouse']['up_to_date'], self.explain())
        code, forced = hosts.play(self, '--limit', 'mouse1', extra_vars={'vyrn_force': True})
        self.assertEqual(code, 0, self.explain())
        self.assertTrue(forced['mouse1']['changed'])
        self.assertIn('dcBornRom(', ''.join(writing_calls(forced['mouse1'])))
        self.assertNotEqual(forced['mouse1']['mouse']['identity'], first['mouse1']['mouse']['identity'])

    def test_check_mode_changes_no_mouse(self):
        hosts = ssh_or_local_fleet(self, self.dir, 'check')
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
                hosts = ssh_or_local_fleet(self, self.dir, name.replace(' ', '-'),
                                           {'mouse1': canary_sim} if canary_sim else None)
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
        hosts = ssh_or_local_fleet(self, self.dir, 'no-outcome')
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

    def wait_until_busy(self, hosts, host):
        """Until the tool on the host answers that another copy holds the mouse."""
        for _ in range(BUSY_TRIES):
            seen = hosts.run_on(host, [os.path.join(BIN_DIR, 'vyrn-update'), 'info', '--json'], check=False)
            if '"other_copy"' in seen.stdout:
                return
            time.sleep(BUSY_PAUSE)
        self.fail('the window on %s never held the mouse: %s' % (host, seen.stdout))

    def open_window(self, hosts, host):
        window = hosts.start_on(host, [os.path.join(BIN_DIR, 'vyrn-updater')], {'QT_QPA_PLATFORM': 'offscreen'})
        self.addCleanup(lambda: (window.kill(), window.wait()))
        self.wait_until_busy(hosts, host)
        return window

    def test_busy_desks_are_passed_over_or_waited_for_and_reported(self):
        # desk2's window is open; desk4 has no mouse. The image comes from the controller, checked.
        hosts = ssh_or_local_fleet(self, self.dir, 'busy', {'desk4': 'mice=0'}, ['desk1', 'desk2', 'desk3', 'desk4'])
        window = self.open_window(hosts, 'desk2')
        sample = os.path.join(BIN_DIR, 'update.bin')
        logs = os.path.join(self.dir, 'fetched')
        report_dir = os.path.join(self.dir, 'report')
        code, results = hosts.play(self, image=sample, forks=4, extra_vars={
            'vyrn_image_source': sample, 'vyrn_image': '/tmp/vyrn-test-%d-update.bin' % os.getpid(),
            'vyrn_fetch_logs': True, 'vyrn_fetch_dest': logs})
        self.addCleanup(lambda: os.path.exists(results_image) and os.remove(results_image))
        results_image = '/tmp/vyrn-test-%d-update.bin' % os.getpid()
        self.assertEqual(code, 0, self.explain())
        counts = recap(self.last_output)
        for host, changed, skipped in (('desk1', 1, False), ('desk2', 0, True), ('desk3', 1, False),
                                       ('desk4', 0, True)):
            with self.subTest(host=host):
                result = results[host]
                self.assertEqual(counts[host]['failed'], 0, self.explain())
                self.assertEqual((result['changed'], bool(result.get('skipped'))), (bool(changed), skipped), result)
                self.assertEqual(result['busy'], host == 'desk2', result)
                self.assertEqual(writing_calls(result) != [], bool(changed))
                if changed:
                    with open(result['fetched_log']) as f:
                        self.assertIn('outcome: success', f.read())
                    self.assertEqual(os.path.dirname(result['fetched_log']), os.path.join(logs, host))
        self.assertRegex(self.last_output, r'"busy": \[\s*"desk2"\s*\]')
        self.assertRegex(self.last_output, r'"no_mouse": \[\s*"desk4"\s*\]')

        # The report while the window is still open: one row a host.
        code, _ = hosts.ansible(self, ['ansible-playbook', '-i', hosts.inventory,
                                       os.path.join(collection_dir(), REPORT_PLAYBOOK), '-e', json.dumps({
                                           'vyrn_image': sample, 'vyrn_report_dir': report_dir})])
        self.assertEqual(code, 0, self.explain())
        with open(os.path.join(report_dir, 'firmware-report.csv')) as f:
            rows = list(csv.reader(f))
        self.assertEqual(rows[0], ['host', 'mouse', 'firmware', 'image', 'up_to_date', 'busy', 'last_outcome'])
        table = dict((row[0], row[1:]) for row in rows[1:])
        self.assertEqual(sorted(table), ['desk1', 'desk2', 'desk3', 'desk4'])
        self.assertEqual(table['desk1'][:5], ['normal', 'V303_1.05 (Ver1.05)', 'V303_1.05', 'yes', 'no'])
        self.assertEqual(table['desk2'][4], 'yes')
        self.assertEqual(table['desk4'][0], 'absent')
        with open(os.path.join(report_dir, 'firmware-report.md')) as f:
            markdown = f.read().splitlines()
        self.assertEqual(len(markdown), 2 + 4)
        self.assertTrue(markdown[2].startswith('| desk1 | normal | V303_1.05 (Ver1.05) |'), markdown)

        # wait: the desk is updated once its window closes.
        closer = threading.Timer(WINDOW_OPEN_SECONDS, window.terminate)
        closer.start()
        self.addCleanup(closer.cancel)
        started = time.monotonic()
        code, results = hosts.play(self, '--limit', 'desk2', image=sample,
                                   extra_vars={'vyrn_when_busy': 'wait', 'vyrn_wait_timeout': 60})
        self.assertEqual(code, 0, self.explain())
        self.assertGreaterEqual(time.monotonic() - started, WINDOW_OPEN_SECONDS)
        self.assertEqual((results['desk2']['changed'], results['desk2']['busy']), (True, False), results['desk2'])
        self.assertTrue(hosts.rom_starts_with_image('desk2', sample))

    def test_a_canary_that_proves_nothing_stops_the_rollout(self):
        cases = [
            # name, the canary's mouse, extra variables, a busy canary, the canary's state, in the output
            ('absent canary', 'mice=0', {}, False, 'skipped', 'wrote or confirmed no mouse'),
            ('busy canary', '', {}, True, 'skipped', 'wrote or confirmed no mouse'),
            ('image source with another digest', '', {'vyrn_image_sha256': '0' * 64}, False, 'failed',
             'nothing was copied'),
        ]
        sample = os.path.join(BIN_DIR, 'update.bin')
        for name, canary_sim, extra_vars, busy, state, said in cases:
            with self.subTest(name):
                hosts = ssh_or_local_fleet(self, self.dir, name.replace(' ', '-'),
                                           {'desk1': canary_sim} if canary_sim else None, ['desk1', 'desk2', 'desk3'])
                hosts.plug_in_mice(self)
                before = hosts.states()
                if busy:
                    self.open_window(hosts, 'desk1')
                variables = {'vyrn_image_source': sample, 'vyrn_image': os.path.join(hosts.root, 'copied.bin')}
                variables.update(extra_vars)
                code, results = hosts.play(self, forks=4, image=sample, extra_vars=variables)
                self.assertNotEqual(code, 0, self.explain())
                self.assertIn(said, self.last_output)
                self.assertEqual(sorted(recap(self.last_output)), ['desk1'], self.explain())
                self.assertEqual(recap(self.last_output)['desk1']['failed'], 1, self.explain())
                if state == 'skipped':
                    self.assertTrue(results['desk1']['skipped'])
                    self.assertEqual(results['desk1']['busy'], busy)
                after = hosts.states()
                for host in ('desk2', 'desk3'):
                    self.assertEqual(after.get(host), before.get(host), host)
                if extra_vars:
                    self.assertFalse(os.path.exists(variables['vyrn_image']))

    def test_a_run_killed_in_the_restart_wait_says_so_and_the_rollback_writes(self):
        hosts = ssh_or_local_fleet(self, self.dir, 'killed', None, ['desk1'])
        previous = os.path.join(BIN_DIR, 'update.bin')
        newer = self.new_image()
        code, results = hosts.play(self, image=previous)
        self.assertEqual(code, 0, self.explain())
        self.assertTrue(results['desk1']['changed'])

        # Kill the tool once the mouse is in its restart wait: written, checked, neither stamped nor recorded.
        log_folder = os.path.join(hosts.root, 'desk1', 'state', 'vyrn-updater')
        stop = threading.Event()

        def kill_in_the_restart_wait():
            while not stop.is_set():
                newest = sorted(os.listdir(log_folder))[-1:] if os.path.isdir(log_folder) else []
                for name in newest:
                    with open(os.path.join(log_folder, name)) as f:
                        text = f.read()
                    if 'V303_1.06' in text and 'dcFinishUpdateRom' in text:
                        for pid in hosts.pids_of('desk1', 'vyrn-update'):
                            os.kill(pid, signal.SIGKILL)
                        return
                time.sleep(KILL_POLL)

        killer = threading.Thread(target=kill_in_the_restart_wait)
        killer.start()
        self.addCleanup(lambda: (stop.set(), killer.join()))
        logs = os.path.join(self.dir, 'fetched')
        code, results = hosts.play(self, image=newer, extra_vars={'vyrn_fetch_logs': True, 'vyrn_fetch_dest': logs})
        stop.set()
        killer.join()
        self.assertNotEqual(code, 0, self.explain())
        killed = results['desk1']
        self.assertTrue(killed['failed'])
        self.assertTrue(killed['changed'])
        self.assertEqual(killed['next_step'], 'Run the update again: the mouse is repaired.')
        self.assertIn('Next step: Run the update again', killed['msg'])
        self.assertTrue(killed['log_file'].startswith(log_folder), killed)
        with open(killed['fetched_log']) as f:
            partial = f.read()
        self.assertIn('dcFinishUpdateRom', partial)
        self.assertNotIn('outcome:', partial)

        # Back to the previous image: the mouse holds the newer ROM, so it must be written.
        code, results = hosts.play(self, image=previous)
        self.assertEqual(code, 0, self.explain())
        self.assertTrue(results['desk1']['changed'], results['desk1'])
        self.assertTrue(hosts.rom_starts_with_image('desk1', previous))

    def test_ansible_time_limits_are_refused_before_the_tool_runs(self):
        hosts = ssh_or_local_fleet(self, self.dir, 'limits', None, ['desk1'])
        cases = [
            # name, ansible's options, module arguments, in the message
            ('async', ['-B', '3600', '-P', '5'], '', 'async:'),
            ('a timeout shorter than an update', ['--task-timeout', '60'], '', 'Give at least 120 s'),
            ('a timeout shorter than an update and its wait', ['--task-timeout', '300'], ' wait_timeout=600',
             'Give at least 720 s'),
        ]
        for name, options, arguments, said in cases:
            with self.subTest(name):
                code, results = hosts.ansible(self, ['ansible', 'desk1', '-i', hosts.inventory, '-m',
                                                     'vyrn.firmware.mouse_firmware', '-a',
                                                     'executable=%s%s' % (os.path.join(BIN_DIR, 'vyrn-update'),
                                                                          arguments)] + options)
                self.assertNotEqual(code, 0, self.explain())
                self.assertIn(said, results['desk1']['msg'])
                self.assertFalse(results['desk1']['changed'])
                # Refused before the tool ran: the mouse was never even read.
                self.assertEqual(hosts.states(), {})

    def test_collection_follows_the_conventions(self):
        # ansible-lint's production profile, validate-modules as far as it runs
        # without a network, and the collection's own unit tests; on a copy, so
        # that nothing of the repository around it is linted.
        root = os.path.join(self.dir, 'collections')
        shutil.copytree(COLLECTIONS_DIR, root, ignore=shutil.ignore_patterns('__pycache__', 'output'))
        collection = os.path.join(root, 'ansible_collections', 'vyrn', 'firmware')
        environment = dict(os.environ, ANSIBLE_COLLECTIONS_PATH=root, HOME=os.path.join(self.dir, 'home'),
                           ANSIBLE_CONFIG=os.path.join(self.dir, 'no-ansible.cfg'), NO_COLOR='1')
        files = ['galaxy.yml', 'meta/runtime.yml', PLAYBOOK, REPORT_PLAYBOOK, 'roles/rollout',
                 'tests/integration/targets/mouse_firmware/tasks/main.yml', 'changelogs/changelog.yaml'] + MODULES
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
        validate = subprocess.run([python, os.path.join(validator, 'validate.py'), '--format', 'json',
                                   '--collection', 'ansible_collections/vyrn/firmware'] + MODULES, cwd=collection,
                                  env=dict(environment, PYTHONPATH=validator), stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, universal_newlines=True)
        self.assertEqual(validate.stderr, '')
        # Every ansible-core that requires_ansible admits has its ignore file, and they agree.
        with open(os.path.join(collection, 'meta', 'runtime.yml')) as f:
            admitted = re.search(r'requires_ansible: ">=2\.(\d+)\.0,<2\.(\d+)\.0"', f.read())
        self.assertIsNotNone(admitted)
        ignore_files = ['ignore-2.%d.txt' % minor for minor in range(int(admitted.group(1)), int(admitted.group(2)))]
        self.assertEqual(sorted(os.listdir(os.path.join(collection, 'tests', 'sanity'))), sorted(ignore_files))
        ignored = set()
        for name in ignore_files:
            with open(os.path.join(collection, 'tests', 'sanity', name)) as f:
                ignored.add(tuple(sorted(line.split('#')[0].strip() for line in f if line.strip())))
        self.assertEqual(len(ignored), 1, 'the ignore files differ')
        ignored = set((entry.split()[0], entry.split()[1].split(':', 1)[1]) for entry in ignored.pop())
        found = [(path, error) for path, errors in json.loads(validate.stdout or '{}').items()
                 for error in errors.get('errors', []) if (path, error['code']) not in ignored]
        self.assertEqual(found, [])
        with open(os.path.join(collection, 'galaxy.yml')) as f:
            authors = re.search(r'^authors:\n((?:  - .*\n)+)', f.read(), re.MULTILINE).group(1).splitlines()
        for author in authors:
            self.assertRegex(author, r'^  - [^<>]+ <[^@<>\s]+@[^@<>\s]+>$')

        unit = subprocess.run([python, '-m', 'unittest', 'discover', '-s', os.path.join(collection, 'tests', 'unit')],
                              cwd=root, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              universal_newlines=True)
        self.assertEqual(unit.returncode, 0, unit.stdout)

    def test_module_documentation_and_syntax(self):
        sources = [os.path.join(collection_dir(), path) for path in MODULES + [
            'plugins/action/mouse_firmware.py', 'plugins/action/mouse_firmware_info.py',
            'plugins/plugin_utils/vyrn_update.py']]
        compiled = subprocess.run([sys.executable, '-m', 'py_compile'] + sources, stdout=subprocess.PIPE,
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
                         ['executable', 'fetch_dest', 'fetch_logs', 'force', 'image', 'sha256', 'state',
                          'wait_timeout', 'when_absent', 'when_busy'])
        self.assertEqual(sorted(rendered['doc']['attributes']), ['action', 'async', 'check_mode', 'diff_mode',
                                                                 'platform'])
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
    NAMESPACES_MISSING = namespaces_missing()
    unittest.main(argv=sys.argv[:1], verbosity=2)
